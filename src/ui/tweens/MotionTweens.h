#pragma once

#include <vector>

#include "core/util/Direction.h"
#include "engine/animation/Tween.h"
#include "engine/gui/events/Targets.h"
#include "engine/scene/Component.h"

namespace velmora {

inline namespace engine {
class Rect;
}  // namespace engine

struct TweenRectPopEventData {
    static void Describe(Fields<TweenRectPopEventData>& fields);

    float Duration = 0;
    float TargetOffset = 0;
    EDirection PopDirection = EDirection::None;
};

struct TweenRectRotateEventData {
    static void Describe(Fields<TweenRectRotateEventData>& fields);

    float Duration = 0;
    float TargetRotation = 0;
};

/// Slides a rectangle to and fro, measured from where it was at its creation.
class UIRectPopTween final : public Component {
public:
    static void Describe(Fields<UIRectPopTween>& fields);

    void PopIn();
    void PopOut();
    void SetTargetTransform(Rect* target);

private:
    void OnCreate() override;
    void OnDestroy() override { _activeSequence.Kill(); }
    void Play(const std::vector<TweenRectPopEventData>& steps);

    Ref<Rect> _targetTransform;
    std::vector<TweenRectPopEventData> _popInData;
    std::vector<TweenRectPopEventData> _popOutData;
    Tween _activeSequence;
    /// Anchored, so that it holds when the screen changes size.
    Vec2 _startPosition{};
};

/// Turns a rectangle to and fro.
class UIRectRotateTween final : public Component {
public:
    static void Describe(Fields<UIRectRotateTween>& fields);

    void RotateTo() { Play(_rotateToData); }
    void RotateFrom() { Play(_rotateFromData); }

private:
    void OnCreate() override;
    void Play(const std::vector<TweenRectRotateEventData>& steps);

    Ref<Rect> _targetTransform;
    std::vector<TweenRectRotateEventData> _rotateToData;
    std::vector<TweenRectRotateEventData> _rotateFromData;
};

/// Lets an object bob for as long as this is enabled.
class HoverTween final : public Component {
public:
    static void Describe(Fields<HoverTween>& fields);

    void StartHover();

private:
    void OnEnable() override;
    void OnDisable() override { _hoverSequence.Kill(); }

    Ref<SceneObject> _hoverObject;
    TweenRectPopEventData _tweenData;
    Tween _hoverSequence;
};

/// Rocks its object while the pointer is on it.
class WobbleTween final : public Component, public IHoverTarget {
public:
    static void Describe(Fields<WobbleTween>& fields);

    void StartWobble();
    void StopWobble();

    void OnPointerEnter(const PointerEvent&) override { StartWobble(); }
    void OnPointerExit(const PointerEvent&) override { StopWobble(); }

private:
    void StartLoopingWobble();

    float _maxRotation = 2;
    float _intervalDuration = 1.5f;
    float _returnDuration = 0.1f;
    Tween _loopSequence;
};

}  // namespace velmora
