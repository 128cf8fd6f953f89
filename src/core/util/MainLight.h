#pragma once

#include "engine/render/light/Light.h"
#include "engine/scene/Component.h"

namespace velmora {

/// Marks the light that falls on the whole scene, which shifts recolour.
class MainLight final : public Component {
public:
    static Ref<engine::Light> Light() { return _instance ? _instance->_light : nullptr; }

private:
    void OnCreate() override;

    static inline Ref<MainLight> _instance;
    Ref<engine::Light> _light;
};

}  // namespace velmora
