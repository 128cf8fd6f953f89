#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace velmora {

/// The camera that shows the structure editor the building which it works on.
class StructureRenderer final : public Component {
public:
    static void Describe(Fields<StructureRenderer>& fields);

    static void StartRendering(const Box& bounds);
    static void StopRendering();
    /// What it draws into; nothing outside the editor's scene.
    static AssetRef<Texture> Picture();

private:
    void OnCreate() override;

    static inline Ref<StructureRenderer> _instance;

    float _renderSizeMultiplier = 1.1f;
};

}  // namespace velmora
