#pragma once

#include "engine/animation/MotionClip.h"
#include "engine/base/Event.h"

namespace velmora {

/// A place on a character's path, and what the character does on reaching it.
class PathPoint {
public:
    using PathPointChangeEvent = Event<>;

    explicit PathPoint(Vec2 position = {}) : Position(position) {}

    /// In seconds. With none, an animation is played once.
    float WaitTime() const { return _waitTime; }
    void SetWaitTime(float seconds) {
        _waitTime = seconds;
        OnWaitTimeChanged.Raise();
    }

    const AssetRef<MotionClip>& Animation() const { return _animation; }
    void SetAnimation(AssetRef<MotionClip> animation) {
        _animation = std::move(animation);
        OnAnimationChanged.Raise();
    }

    PathPointChangeEvent OnWaitTimeChanged;
    PathPointChangeEvent OnAnimationChanged;
    Vec2 Position;

private:
    float _waitTime = 0;
    AssetRef<MotionClip> _animation;
};

}  // namespace velmora
