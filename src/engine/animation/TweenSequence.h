#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace velmora::inline engine {

class SceneObject;

/// Something about an object that can be eased. One that is a single number ignores the other axis.
struct TweenProperty {
    /// Takes the goal, so that an angle can be expressed as the turn nearest to it.
    Vec2 (*readStart)(SceneObject& object, Vec2 goal);
    void (*write)(SceneObject& object, Vec2 value);
};

/// The steps behind a `Tween`, and how far they have come.
class TweenSequence final : public Tracked {
public:
    explicit TweenSequence(SceneObject& target);

    void Append(const TweenProperty& property, Vec2 to, float seconds);
    void Loop() { _loops = true; }
    void SetEndAction(const Tracked* owner, std::function<void()> action);

    bool IsPlaying() const;
    void Advance(float seconds);
    void Complete();
    void Kill() { _hasEnded = true; }

private:
    struct Step {
        TweenProperty property;
        Vec2 to;
        float seconds = 0;
        std::optional<Vec2> from;
    };

    void Apply(std::size_t index, float fraction);
    float TotalSeconds() const;

    Ref<SceneObject> _target;
    std::vector<Step> _steps;
    std::size_t _current = 0;
    float _secondsIntoStep = 0;
    bool _loops = false;
    bool _hasEnded = false;
    Identity _endActionOwner;
    std::function<void()> _endAction;
};

}  // namespace velmora::inline engine
