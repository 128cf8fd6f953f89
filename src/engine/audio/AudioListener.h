#pragma once

#include "engine/scene/Component.h"

namespace velmora::inline engine {

/// The place from which positional sounds are heard, usually the camera. Without one they are heard from close by.
class AudioListener final : public Component {
public:
    /// The enabled listener that was enabled last, or null.
    static AudioListener* Current();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace velmora::inline engine
