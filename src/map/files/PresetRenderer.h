#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace velmora {

inline namespace engine {
class Camera;
class Texture;
}  // namespace engine

/// Photographs the editor's selection, with the camera on its own object, for a preset's picture.
class PresetRenderer final : public Component {
public:
    using TextureCallback = std::function<void(AssetRef<Texture>)>;

    /// Writes the picture to the path followed by ".png", and calls back with it at once.
    static void Render(std::string path, Box bounds, TextureCallback textureGeneratedCallback);
    /// What the camera sees at this moment.
    static AssetRef<Texture> GetCurrentTexture();

private:
    void OnCreate() override;

    AssetRef<Texture> PhotographSelection(const Box& bounds);

    static inline Ref<PresetRenderer> _instance;
    Ref<Camera> _camera;
};

}  // namespace velmora
