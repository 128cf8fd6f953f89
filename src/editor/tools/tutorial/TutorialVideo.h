#pragma once

#include "engine/scene/Component.h"

namespace velmora {

inline namespace engine {
class VideoPlayer;
}

/// Has the camera's player show the current step's video for as long as the example that it is part of exists.
class TutorialVideo final : public Component {
private:
    void OnCreate() override;
    void OnDestroy() override;

    Ref<VideoPlayer> _videoPlayer;
};

}  // namespace velmora
