/*
 * Describes what can be eased as constant pairs of a read and a write function, and hands each
 * step to the sequence that Tweens owns. The step methods append to that one sequence and return a
 * copy of the handle, so calls chain and play in order. A tween that has run out of steps ends at
 * the next advance unless it loops, so later steps must be appended before that.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/Tweens.h"
#include "engine/gui/layout/Rect.h"

namespace velmora::inline engine {
namespace {

Vec2 ReadPosition(SceneObject& object, Vec2) {
    return object.LocalPosition();
}

Vec2 ReadAnchoredPosition(SceneObject& object, Vec2) {
    return Rect::Of(object).AnchoredPosition();
}

constexpr TweenProperty SCALE{[](SceneObject& object, Vec2) { return object.LocalScale(); },
                              [](SceneObject& object, Vec2 scale) { object.SetLocalScale(scale); }};

// Shifts the start by whole turns until it is within half a turn of the goal. From 350 to 10 the
// difference is 340, whose remainder by 360 is -20, so the step runs from -10 up to 10 and turns
// 20 degrees instead of 340.
constexpr TweenProperty ROTATION{
    [](SceneObject& object, Vec2 goal) { return goal + std::remainder(object.LocalRotation() - goal.x, 360.0f); },
    [](SceneObject& object, Vec2 degrees) { object.SetLocalRotation(degrees.x); }};

constexpr TweenProperty POSITION{ReadPosition, [](SceneObject& object, Vec2 at) { object.SetLocalPosition(at); }};

// Takes y from the object at each write and not from the step, so something else, such as a second
// tween, can move y meanwhile.
constexpr TweenProperty POSITION_X{
    ReadPosition, [](SceneObject& object, Vec2 at) { object.SetLocalPosition(Vec2(at.x, object.LocalPosition().y)); }};

constexpr TweenProperty POSITION_Y{
    ReadPosition, [](SceneObject& object, Vec2 at) { object.SetLocalPosition(Vec2(object.LocalPosition().x, at.y)); }};

constexpr TweenProperty SIZE{[](SceneObject& object, Vec2) { return Rect::Of(object).SizeOffset(); },
                             [](SceneObject& object, Vec2 size) { Rect::Of(object).SetSizeOffset(size); }};

constexpr TweenProperty ANCHORED{ReadAnchoredPosition,
                                 [](SceneObject& object, Vec2 at) { Rect::Of(object).SetAnchoredPosition(at); }};

constexpr TweenProperty ANCHORED_X{ReadAnchoredPosition, [](SceneObject& object, Vec2 at) {
                                       Rect& rect = Rect::Of(object);
                                       rect.SetAnchoredPosition({at.x, rect.AnchoredPosition().y});
                                   }};

constexpr TweenProperty ANCHORED_Y{ReadAnchoredPosition, [](SceneObject& object, Vec2 at) {
                                       Rect& rect = Rect::Of(object);
                                       rect.SetAnchoredPosition({rect.AnchoredPosition().x, at.y});
                                   }};

// Starts at its goal and writes nothing, so a pause only uses up time in the sequence.
constexpr TweenProperty NOTHING{[](SceneObject&, Vec2 goal) { return goal; }, [](SceneObject&, Vec2) {}};

}  // namespace

Tween::Tween(SceneObject& target) : _sequence(Tweens::Get().Start(target)) {}

Tween Tween::ScaleTo(Vec2 scale, float seconds) const {
    return Append(SCALE, scale, seconds);
}

Tween Tween::RotateTo(float degrees, float seconds) const {
    return Append(ROTATION, Vec2(degrees), seconds);
}

Tween Tween::MoveTo(Vec2 position, float seconds) const {
    return Append(POSITION, position, seconds);
}

Tween Tween::MoveXTo(float x, float seconds) const {
    return Append(POSITION_X, Vec2(x), seconds);
}

Tween Tween::MoveYTo(float y, float seconds) const {
    return Append(POSITION_Y, Vec2(y), seconds);
}

Tween Tween::ResizeTo(Vec2 size, float seconds) const {
    return Append(SIZE, size, seconds);
}

Tween Tween::SlideTo(Vec2 position, float seconds) const {
    return Append(ANCHORED, position, seconds);
}

Tween Tween::SlideXTo(float x, float seconds) const {
    return Append(ANCHORED_X, Vec2(x), seconds);
}

Tween Tween::SlideYTo(float y, float seconds) const {
    return Append(ANCHORED_Y, Vec2(y), seconds);
}

Tween Tween::Pause(float seconds) const {
    return Append(NOTHING, {}, seconds);
}

Tween Tween::Loop() const {
    if (*this) _sequence->Loop();
    return *this;
}

void Tween::Complete() const {
    if (*this) _sequence->Complete();
}

void Tween::Kill() const {
    if (*this) _sequence->Kill();
}

Tween::operator bool() const {
    // The reference is empty once Tweens has erased the sequence; IsPlaying covers the time
    // between its end and that clean-up, and a target that has gone.
    return _sequence && _sequence->IsPlaying();
}

Tween Tween::SetEndAction(const Tracked* owner, std::function<void()> action) const {
    // On an ended tween the action is dropped and does not run, though the caller still gets the
    // handle back.
    if (*this) _sequence->SetEndAction(owner, std::move(action));
    return *this;
}

Tween Tween::Append(const TweenProperty& property, Vec2 to, float seconds) const {
    if (*this) _sequence->Append(property, to, seconds);
    return *this;
}

}  // namespace velmora::inline engine
