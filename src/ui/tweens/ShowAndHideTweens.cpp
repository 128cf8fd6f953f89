/*
 * Shows, hides and destroys objects through lists of scaling or resizing steps, and ties opacity
 * to scale. Both tweens turn a request into steps and a completion, and the target is deactivated
 * or destroyed only in that completion, which runs at once if there are no steps. A new request
 * first has to deal with the old completion: ScaleTween detaches it and lets the tween play on,
 * while UIRectSizeTween completes or kills the whole sequence.
 */
#include "ui/tweens/ShowAndHideTweens.h"

#include "core/util/RoutineAssistant.h"
#include "engine/gui/graphics/GraphicGroup.h"
#include "engine/gui/layout/Layouts.h"
#include "engine/gui/layout/LineLayout.h"
#include "engine/gui/layout/Rect.h"
#include "engine/gui/layout/SizeFitter.h"
#include "ui/text/TextSizing.h"
#include "ui/widgets/LayoutModifiers.h"

namespace velmora {

void TweenScaleEvent::Describe(Fields<TweenScaleEvent>& fields) {
    fields.Add("Duration", &TweenScaleEvent::Duration).Add("Target", &TweenScaleEvent::Target);
}

void ScaleTween::Describe(Fields<ScaleTween>& fields) {
    fields.Add("_targetTransform", &ScaleTween::_targetTransform)
        .Add("_startScale", &ScaleTween::_startScale)
        .Add("_scalingEventsOnEnable", &ScaleTween::_scalingEventsOnEnable)
        .Add("_scalingEventsOnDisable", &ScaleTween::_scalingEventsOnDisable)
        .Add("_scalingEventsOnDestroy", &ScaleTween::_scalingEventsOnDestroy)
        .Operation("Enable", static_cast<void (ScaleTween::*)()>(&ScaleTween::Enable))
        .Operation("Disable", &ScaleTween::Disable)
        .Operation("Destroy", &ScaleTween::Destroy);
}

void ScaleTween::Enable(std::function<void()> callback) {
    if (IsTargetBeingDestroyed()) return;
    // A hide still under way would otherwise deactivate the target at its end, after it was shown
    // again. Play detaches the completion too, but is not reached without show steps.
    _activeSequence.ClearOnComplete();
    Target().SetActive(true);
    if (_scalingEventsOnEnable.empty()) return;
    Target().SetLocalScale(_startScale);
    Play(_scalingEventsOnEnable, std::move(callback));
}

void ScaleTween::Disable() {
    if (IsTargetBeingDestroyed()) return;
    // The target is captured now, so a later SetTargetTransform does not redirect the
    // deactivation.
    Play(_scalingEventsOnDisable, [target = &Target()] { target->SetActive(false); });
}

void ScaleTween::Destroy() {
    if (IsTargetBeingDestroyed()) return;
    // Marked before playing: from here on requests for this target return early, since Play would
    // detach the completion that destroys it.
    _doomedTarget = &Target();
    Play(_scalingEventsOnDestroy, [target = &Target()] { target->Destroy(); });
}

void ScaleTween::Play(const std::vector<TweenScaleEvent>& steps, std::function<void()> completion) {
    // The earlier one plays on, since it may have another target.
    _activeSequence.ClearOnComplete();
    if (steps.empty()) {
        // Not null here: only Enable passes on a callback that may be empty, and it has already
        // returned if its list has no steps.
        completion();
        return;
    }
    const auto* const modifier = GetComponent<MobileUiScaleModifier>();
    const float factor = modifier ? modifier->ScaleFactor() : 1;
    _activeSequence = Tween(Target());
    _activeDuration = 0;
    for (const TweenScaleEvent& step : steps) {
        // The factor applies to the goals and not to _startScale: with a factor of 0.5, a goal of
        // 1 becomes 0.5.
        _activeSequence.ScaleTo(step.Target * factor, step.Duration);
        _activeDuration += step.Duration;
    }
    if (completion) _activeSequence.OnComplete(this, std::move(completion));
}

void FadeWithScale::Describe(Fields<FadeWithScale>& fields) {
    fields.Add("_invisibleScale", &FadeWithScale::_invisibleScale);
}

void FadeWithScale::OnTransformChanged() {
    // Only the vertical scale counts: with _invisibleScale at 0.9, a scale of 0.9 gives opacity 0,
    // 0.95 gives half and 1 gives full.
    RequireComponent<GraphicGroup>()->SetOpacity(InverseLerp(_invisibleScale, 1, Object().LocalScale().y));
}

void TweenRectTransformEvent::Describe(Fields<TweenRectTransformEvent>& fields) {
    using Self = TweenRectTransformEvent;
    fields.Add("Duration", &Self::Duration)
        .Add("Size", &Self::Size)
        .Add("UseTextBasedSize", &Self::UseTextBasedSize)
        .Add("ApplySizeAsOffset", &Self::ApplySizeAsOffset)
        .Add("UseChildrenHeight", &Self::UseChildrenHeight);
}

void UIRectSizeTween::Describe(Fields<UIRectSizeTween>& fields) {
    using Self = UIRectSizeTween;
    fields.Add("_targetTransform", &Self::_targetTransform)
        .Add("_startSize", &Self::_startSize)
        .Add("_waitForContentSizeFitter", &Self::_waitForContentSizeFitter)
        .Add("_sizeEventsOnEnable", &Self::_sizeEventsOnEnable)
        .Add("_sizeEventsOnDisable", &Self::_sizeEventsOnDisable)
        .Add("_disableObjectOnDisable", &Self::_disableObjectOnDisable)
        .Add("_sizeEventsOnDestroy", &Self::_sizeEventsOnDestroy)
        .Add("_selfDestructOnDestroy", &Self::_selfDestructOnDestroy)
        .Add("_completeOnChangeSequence", &Self::_completeOnChangeSequence)
        .Add("_onEnableComplete", &Self::_onEnableComplete)
        .Operation("Enable", static_cast<void (Self::*)()>(&Self::Enable))
        .Operation("Disable", &Self::Disable)
        .Operation("Destroy", &Self::Destroy);
}

void UIRectSizeTween::Enable() {
    // First, since completing a hide deactivates the target.
    SettleSequence();
    Target().Object().SetActive(true);
    if (_waitForContentSizeFitter) {
        StartRoutine(EnableOnceFitted());
    } else if (!_sizeEventsOnEnable.empty()) {
        Target().SetSizeOffset(_startSize);
        Play(_sizeEventsOnEnable, [this] { _onEnableComplete.Raise(); });
    }
}

void UIRectSizeTween::Disable() {
    Play(_sizeEventsOnDisable, [this] {
        if (_disableObjectOnDisable) Target().Object().SetActive(false);
    });
}

void UIRectSizeTween::Destroy() {
    Play(_sizeEventsOnDestroy, [this] {
        Target().Object().Destroy();
        if (_selfDestructOnDestroy) Object().Destroy();
    });
}

// Changes the stored steps, so it affects sequences built afterwards and not one already running.
void UIRectSizeTween::UpdateSizeEventsOnEnable(float newWidth, float newHeight, float newDuration) {
    for (TweenRectTransformEvent& step : _sizeEventsOnEnable) {
        if (newWidth > 0) step.Size.x = newWidth;
        if (newHeight > 0) step.Size.y = newHeight;
        if (newDuration > 0) step.Duration = newDuration;
    }
}

Rect& UIRectSizeTween::Target() const {
    return _targetTransform ? *_targetTransform : Rect::Of(Object());
}

Routine UIRectSizeTween::EnableOnceFitted() {
    co_await NextFrame();
    // The size is read once the layout has settled and set again after the fitter is switched off,
    // so the steps start from the fitted size. Later calls find no fitter and go straight to the
    // steps.
    if (auto* fitter = Target().GetComponent<SizeFitter>()) {
        Layouts::Settle();
        const Vec2 fitted = Target().Size();
        fitter->SetEnabled(false);
        fitter->DestroyComponent();
        Target().SetSize(fitted);
    }
    Play(_sizeEventsOnEnable, [] {});
}

void UIRectSizeTween::SettleSequence() {
    // Completing also runs the pending completion, so a hide that is cut short still deactivates
    // its target if it is set to.
    _completeOnChangeSequence ? _activeSequence.Complete() : _activeSequence.Kill();
}

void UIRectSizeTween::Play(const std::vector<TweenRectTransformEvent>& steps, std::function<void()> completion) {
    SettleSequence();
    if (steps.empty()) {
        completion();
        return;
    }
    _activeSequence = Tween(Target().Object()).OnComplete(this, std::move(completion));
    // All goals are computed now, before the first step moves anything, so offsets do not add up:
    // at a size offset of 100, two steps of +20 both aim at 120.
    for (const TweenRectTransformEvent& step : steps) _activeSequence.ResizeTo(SizeOf(step), step.Duration);
}

Vec2 UIRectSizeTween::SizeOf(const TweenRectTransformEvent& step) const {
    const Vec2 offset = step.ApplySizeAsOffset ? step.Size : Vec2();
    Vec2 size = step.ApplySizeAsOffset ? Target().SizeOffset() + offset : step.Size;
    // Replaces the size chosen above: an applied scale of {120, 40} with an offset of {10, 5}
    // gives {130, 45}. Without ApplySizeAsOffset the step's own Size plays no part here.
    if (step.UseTextBasedSize) size = RequireComponent<TextBasedRectTransformScale>()->GetAppliedScale() + offset;
    return step.UseChildrenHeight ? Vec2(size.x, ChildrenHeight()) + offset : size;
}

float UIRectSizeTween::ChildrenHeight() const {
    const auto* const column = GetComponent<VerticalLayout>();
    float height = column ? column->Padding().Total().y : 0;
    // The child sizes added below are only current once the layout has settled. Without a
    // VerticalLayout there is neither padding nor spacing, so active children of 30 and 20 give
    // 50.
    Layouts::SettleNow(Object());
    for (SceneObject* child : Object().Children()) {
        if (column) height += column->Spacing();
        if (child->IsActiveSelf()) height += Rect::Of(*child).Size().y;
    }
    return height;
}

}  // namespace velmora
