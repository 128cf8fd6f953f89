/*
 * Runs tweens that slide, turn, bob and rock interface objects. The pop and rotate tweens settle
 * their target at creation and later play a list of steps on it. The hover and wobble tweens loop
 * instead, and use the handle of their sequence to tell whether one is already running. Pop goals
 * count from a position captured once, whereas a hover takes its rest position anew at each start.
 */
#include "ui/tweens/MotionTweens.h"

#include "core/util/Log.h"
#include "engine/gui/layout/Rect.h"

namespace velmora {

namespace {

/// Nothing for no direction, or for several.
Vec2 UnitTowards(EDirection direction) {
    switch (direction) {
        case EDirection::Up: return {0, 1};
        case EDirection::Down: return {0, -1};
        case EDirection::Left: return {-1, 0};
        case EDirection::Right: return {1, 0};
        default: return {};
    }
}

/// Falls back to the tween's own rectangle, and without that removes the tween.
bool ResolveTarget(Component& tween, Ref<Rect>& target, std::string_view type) {
    if (!target) target = tween.GetComponent<Rect>();
    if (target) return true;
    // The placeholders are numbered, so the type, though passed second, is printed first.
    Log::PostLog(ESeverity::Warning, "No target transform found for {1} on {0}, self destructing!",
                 tween.Object().Name(), type);
    tween.DestroyComponent();
    return false;
}

}  // namespace

void TweenRectPopEventData::Describe(Fields<TweenRectPopEventData>& fields) {
    using Self = TweenRectPopEventData;
    fields.Add("Duration", &Self::Duration)
        .Add("TargetOffset", &Self::TargetOffset)
        .Add("PopDirection", &Self::PopDirection);
}

void TweenRectRotateEventData::Describe(Fields<TweenRectRotateEventData>& fields) {
    fields.Add("Duration", &TweenRectRotateEventData::Duration)
        .Add("TargetRotation", &TweenRectRotateEventData::TargetRotation);
}

void UIRectPopTween::Describe(Fields<UIRectPopTween>& fields) {
    fields.Add("_targetTransform", &UIRectPopTween::_targetTransform)
        .Add("_popInData", &UIRectPopTween::_popInData)
        .Add("_popOutData", &UIRectPopTween::_popOutData)
        .Operation("PopIn", &UIRectPopTween::PopIn)
        .Operation("PopOut", &UIRectPopTween::PopOut);
}

void UIRectPopTween::PopIn() {
    if (_popInData.empty()) Log::PostLog(ESeverity::Info, "No pop in data defined for pop in on {0}", Object().Name());
    Play(_popInData);
}

void UIRectPopTween::PopOut() {
    if (_popOutData.empty())
        Log::PostLog(ESeverity::Info, "No pop out data defined for pop out on {0}", Object().Name());
    Play(_popOutData);
}

void UIRectPopTween::SetTargetTransform(Rect* target) {
    _targetTransform = target;
}

void UIRectPopTween::OnCreate() {
    // Read only once a target is found, since ResolveTarget may leave none. This position is the
    // zero point of the later pops.
    if (ResolveTarget(*this, _targetTransform, "UIRectPopTween")) _startPosition = _targetTransform->AnchoredPosition();
}

void UIRectPopTween::Play(const std::vector<TweenRectPopEventData>& steps) {
    if (steps.empty() || !_targetTransform) return;
    _activeSequence = Tween(_targetTransform->Object());
    for (const TweenRectPopEventData& step : steps) {
        const Vec2 direction = UnitTowards(step.PopDirection);
        // Each goal counts from the start and not from the step before: with a start at y 100, Up
        // by 20 and then Up by 0 go to 120 and back to 100.
        const Vec2 goal = _startPosition + direction * step.TargetOffset;
        // Only the axis of the direction is tweened, so the other coordinate is left alone, and a
        // step without a single direction adds neither movement nor time.
        if (direction.x != 0) _activeSequence.SlideXTo(goal.x, step.Duration);
        if (direction.y != 0) _activeSequence.SlideYTo(goal.y, step.Duration);
    }
}

void UIRectRotateTween::Describe(Fields<UIRectRotateTween>& fields) {
    fields.Add("_targetTransform", &UIRectRotateTween::_targetTransform)
        .Add("_rotateToData", &UIRectRotateTween::_rotateToData)
        .Add("_rotateFromData", &UIRectRotateTween::_rotateFromData)
        .Operation("RotateTo", &UIRectRotateTween::RotateTo)
        .Operation("RotateFrom", &UIRectRotateTween::RotateFrom);
}

void UIRectRotateTween::OnCreate() {
    ResolveTarget(*this, _targetTransform, "UIRectRotateTween");
}

void UIRectRotateTween::Play(const std::vector<TweenRectRotateEventData>& steps) {
    if (steps.empty()) {
        Log::PostLog(ESeverity::Info, "No rotation data defined on {0}", Object().Name());
        return;
    }
    const Tween sequence(_targetTransform ? _targetTransform->Object() : Object());
    // Unlike the distance of a pop step, each rotation is itself the goal, so 90 followed by 0
    // turns there and back.
    for (const TweenRectRotateEventData& step : steps) sequence.RotateTo(step.TargetRotation, step.Duration);
}

void HoverTween::Describe(Fields<HoverTween>& fields) {
    fields.Add("_hoverObject", &HoverTween::_hoverObject)
        .Add("_tweenData", &HoverTween::_tweenData)
        .Operation("StartHover", &HoverTween::StartHover);
}

void HoverTween::StartHover() {
    const Vec2 offset = UnitTowards(_tweenData.PopDirection) * _tweenData.TargetOffset;
    // A second start during the bobbing would take a point in mid-swing for the rest position. A
    // zero offset, from no direction or no distance, leaves nothing to animate.
    if (_hoverSequence || offset == Vec2()) return;
    const float seconds = _tweenData.Duration;
    _hoverSequence = Tween(*_hoverObject).Loop();
    // A rectangle bobs about its anchors, so that it keeps its place when the screen changes size.
    if (const auto* rect = _hoverObject->GetComponent<Rect>()) {
        _hoverSequence.SlideTo(rect->AnchoredPosition() + offset, seconds).SlideTo(rect->AnchoredPosition(), seconds);
    } else {
        const Vec2 rest = _hoverObject->LocalPosition();
        _hoverSequence.MoveTo(rest + offset, seconds).MoveTo(rest, seconds);
    }
}

void HoverTween::OnEnable() {
    // StartHover dereferences the object, so a tween without one removes itself instead.
    _hoverObject ? StartHover() : DestroyComponent();
}

void WobbleTween::Describe(Fields<WobbleTween>& fields) {
    fields.Add("_maxRotation", &WobbleTween::_maxRotation)
        .Add("_intervalDuration", &WobbleTween::_intervalDuration)
        .Add("_returnDuration", &WobbleTween::_returnDuration)
        .Operation("StartWobble", &WobbleTween::StartWobble)
        .Operation("StopWobble", &WobbleTween::StopWobble);
}

void WobbleTween::StartWobble() {
    if (_loopSequence) return;
    // The first swing covers half the arc, from rest to one side, so it gets half the interval:
    // with the defaults a turn of 2 in 0.75 seconds, then 4 in 1.5, at the same average pace.
    _loopSequence = Tween(Object())
                        .RotateTo(_maxRotation, _intervalDuration / 2)
                        .OnComplete(this, &WobbleTween::StartLoopingWobble);
}

void WobbleTween::StopWobble() {
    // The loop does not end by itself, and unless it is killed first, it and the return would both
    // turn the object.
    _loopSequence.Kill();
    Tween(Object()).RotateTo(0, _returnDuration);
}

void WobbleTween::StartLoopingWobble() {
    // Begins and ends at _maxRotation, where the first swing stopped, so neither the hand-over nor
    // a repeat makes the object jump.
    _loopSequence =
        Tween(Object()).RotateTo(-_maxRotation, _intervalDuration).RotateTo(_maxRotation, _intervalDuration).Loop();
}

}  // namespace velmora
