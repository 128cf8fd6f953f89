#pragma once

#include <functional>

#include "engine/base/Math.h"
#include "engine/scene/Routine.h"

namespace velmora::inline engine {

class SceneObject;
class TweenSequence;
struct TweenProperty;

/// A handle to steps that ease one object from state to state, one after another:
///
///     _pop = Tween(Object()).ScaleTo({1.1f, 1.1f}, 0.1f).ScaleTo({1, 1}, 0.2f).OnComplete(this, &Card::Settle);
///
/// A step reads its start value when it begins. The steps run on game time, also while the object is inactive, and end
/// with it. The handle tests as empty once they have ended, and then does nothing.
class Tween {
public:
    Tween() = default;
    /// Begins to play, from the next time that tweens advance.
    explicit Tween(SceneObject& target);

    Tween ScaleTo(Vec2 scale, float seconds) const;
    /// The local rotation, the shorter way round.
    Tween RotateTo(float degrees, float seconds) const;
    /// The local position.
    Tween MoveTo(Vec2 position, float seconds) const;
    Tween MoveXTo(float x, float seconds) const;
    Tween MoveYTo(float y, float seconds) const;
    /// The size offset of the object's `Rect`.
    Tween ResizeTo(Vec2 size, float seconds) const;
    /// The anchored position of the object's `Rect`.
    Tween SlideTo(Vec2 position, float seconds) const;
    Tween SlideXTo(float x, float seconds) const;
    Tween SlideYTo(float y, float seconds) const;
    Tween Pause(float seconds) const;

    /// Starts again from the first step's start value after the last step, for ever.
    Tween Loop() const;

    /// What to do after the last step, unless the owner has gone. The action is a method of the owner or a lambda,
    /// and replaces any earlier one. The tween has already ended when it runs.
    template <std::derived_from<Tracked> Owner, class Action>
    Tween OnComplete(Owner* owner, Action action) const {
        if constexpr (std::is_member_pointer_v<Action>) {
            return SetEndAction(owner, [owner, action] { (owner->*action)(); });
        } else {
            return SetEndAction(owner, std::move(action));
        }
    }
    void ClearOnComplete() const { SetEndAction(nullptr, nullptr); }

    /// Jumps to the end state and runs the end action.
    void Complete() const;
    /// Stops where it is, without the end action.
    void Kill() const;

    explicit operator bool() const;
    Until operator co_await() const {
        return Until([tween = *this] { return !tween; });
    }

private:
    Tween SetEndAction(const Tracked* owner, std::function<void()> action) const;
    Tween Append(const TweenProperty& property, Vec2 to, float seconds) const;

    Ref<TweenSequence> _sequence;
};

}  // namespace velmora::inline engine
