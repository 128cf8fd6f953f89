/*
 * Holds three independent components. FadeInText eases a text's opacity while its status is
 * Ongoing, SkeletonGraphicAnimationSequencer moves to the next clip when the figure reports a
 * completion, and KeepReferenceWorldPosition places its object on the screen anew from a
 * remembered world position.
 */
#include "ui/decorations/TimedDecorations.h"

#include "core/util/Log.h"
#include "engine/animation/FigureGraphic.h"
#include "engine/gui/graphics/Text.h"
#include "engine/render/Camera.h"

namespace velmora {

void FadeInText::Describe(Fields<FadeInText>& fields) {
    fields.Add("_onStart", &FadeInText::_onStart)
        .Add("_duration", &FadeInText::_duration)
        .Add("_startAlpha", &FadeInText::_startAlpha)
        .Add("_endAlpha", &FadeInText::_endAlpha)
        .Operation("BeginFade", &FadeInText::BeginFade)
        .Operation("StopFade", &FadeInText::StopFade);
}

// Calling it again restarts a running or finished fade from the start opacity.
void FadeInText::BeginFade() {
    _status = EProcessStatus::Ongoing;
    _elapsed = 0;
}

void FadeInText::OnStart() {
    RequireComponent<Text>()->SetAlpha(_startAlpha);
    if (_onStart) BeginFade();
}

void FadeInText::OnFrame() {
    if (_status != EProcessStatus::Ongoing) return;
    _elapsed += Time::Delta();
    if (_elapsed > _duration) _status = EProcessStatus::Done;
    // The comparison also covers a duration of 0, where the edges of smoothstep would coincide,
    // and the last frame still sets the end opacity exactly.
    const float eased = _elapsed >= _duration ? 1 : glm::smoothstep(0.0f, _duration, _elapsed);
    RequireComponent<Text>()->SetAlpha(Lerp(_startAlpha, _endAlpha, eased));
}

void SkeletonGraphicAnimationSequencer::Describe(Fields<SkeletonGraphicAnimationSequencer>& fields) {
    using Self = SkeletonGraphicAnimationSequencer;
    fields.Add("_animationClips", &Self::_animationClips).Add("_loopOnLast", &Self::_loopOnLast);
}

void SkeletonGraphicAnimationSequencer::OnCreate() {
    if (_animationClips.empty()) {
        Log::PostLog(ESeverity::Warning, "AnimationSequencer didn't have any clips in its sequence!");
        DestroyComponent();
        return;
    }
    // Subscribed before the first clip starts, so that no completion is missed.
    RequireComponent<FigureGraphic>()->OnCompleted.Subscribe(this, &SkeletonGraphicAnimationSequencer::PlayNext);
    PlayNext();
}

void SkeletonGraphicAnimationSequencer::PlayNext() {
    if (_nextAnimationIndex == _animationClips.size()) return;
    const std::string& clip = _animationClips[_nextAnimationIndex++];
    // The index has already moved on: with three clips it is 3 as the third starts, and only that
    // one may loop.
    if (!RequireComponent<FigureGraphic>()->Play(clip, _loopOnLast && _nextAnimationIndex == _animationClips.size())) {
        Log::PostLog(ESeverity::Error, this, "The figure has no clip {0}", clip);
    }
}

void KeepReferenceWorldPosition::OnCreate() {
    if (const Camera* camera = Camera::Main()) _worldPosition = camera->ScreenToWorld(Position());
}

void KeepReferenceWorldPosition::OnAfterFrame() {
    // Without a main camera the object is left where it last stood on the screen.
    if (const Camera* camera = Camera::Main()) Object().SetPosition(camera->WorldToScreen(_worldPosition));
}

}  // namespace velmora
