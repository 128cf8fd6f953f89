#pragma once

#include <functional>
#include <vector>

#include "core/util/SceneObjectExtension.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace velmora {

inline namespace engine {
class Rect;
}  // namespace engine

struct TweenScaleEvent {
    static void Describe(Fields<TweenScaleEvent>& fields);

    float Duration = 0;
    Vec2 Target{};
};

/// Shows, hides and destroys an object by scaling it.
class ScaleTween final : public Component, public IEnableOverride, public IDisableOverride, public IDestroyOverride {
public:
    static void Describe(Fields<ScaleTween>& fields);

    /// Without show steps, or if something else is asked for before they end, the callback never comes.
    void Enable(std::function<void()> callback) override;
    void Enable() { Enable(nullptr); }
    void Disable() override;
    void Destroy() override;

    void SetTargetTransform(SceneObject* target) { _targetTransform = target; }
    bool IsActive() const { return static_cast<bool>(_activeSequence); }
    float GetDurationOfActiveSequence() const { return IsActive() ? _activeDuration : 0; }

private:
    void OnDestroy() override { _activeSequence.Kill(); }
    SceneObject& Target() const { return _targetTransform ? *_targetTransform : Object(); }
    bool IsTargetBeingDestroyed() const { return _doomedTarget == &Target(); }
    void Play(const std::vector<TweenScaleEvent>& steps, std::function<void()> completion);

    Ref<SceneObject> _targetTransform;
    Vec2 _startScale{};
    std::vector<TweenScaleEvent> _scalingEventsOnEnable;
    std::vector<TweenScaleEvent> _scalingEventsOnDisable;
    std::vector<TweenScaleEvent> _scalingEventsOnDestroy;
    Tween _activeSequence;
    float _activeDuration = 0;
    Ref<SceneObject> _doomedTarget;
};

/// Fades its object in as it grows to full size, so that a window need not shrink to nothing before it goes.
class FadeWithScale final : public Component {
public:
    static void Describe(Fields<FadeWithScale>& fields);

private:
    void OnTransformChanged() override;

    float _invisibleScale = 0.9f;
};

struct TweenRectTransformEvent {
    static void Describe(Fields<TweenRectTransformEvent>& fields);

    float Duration = 0;
    Vec2 Size{};
    bool UseTextBasedSize = false;
    bool ApplySizeAsOffset = false;
    bool UseChildrenHeight = false;
};

/// Shows, hides and destroys a rectangle by resizing it.
class UIRectSizeTween final : public Component,
                              public IEnableOverride,
                              public IDisableOverride,
                              public IDestroyOverride {
public:
    static void Describe(Fields<UIRectSizeTween>& fields);

    void Enable();
    /// It reports through its event, and never calls back.
    void Enable(std::function<void()>) override { Enable(); }
    void Disable() override;
    void Destroy() override;

    /// Rewrites every show step. A value that is not positive changes nothing.
    void UpdateSizeEventsOnEnable(float newWidth, float newHeight, float newDuration);
    bool IsSequenceRunning() const { return static_cast<bool>(_activeSequence); }

private:
    Rect& Target() const;
    Routine EnableOnceFitted();
    void SettleSequence();
    void Play(const std::vector<TweenRectTransformEvent>& steps, std::function<void()> completion);
    Vec2 SizeOf(const TweenRectTransformEvent& step) const;
    float ChildrenHeight() const;

    Ref<Rect> _targetTransform;
    Vec2 _startSize{};
    bool _waitForContentSizeFitter = false;
    std::vector<TweenRectTransformEvent> _sizeEventsOnEnable;
    std::vector<TweenRectTransformEvent> _sizeEventsOnDisable;
    bool _disableObjectOnDisable = true;
    std::vector<TweenRectTransformEvent> _sizeEventsOnDestroy;
    bool _selfDestructOnDestroy = false;
    bool _completeOnChangeSequence = true;
    Event<> _onEnableComplete;
    Tween _activeSequence;
};

}  // namespace velmora
