#pragma once

#include "engine/render/Camera.h"
#include "input/InputEnums.h"

namespace velmora {

inline namespace engine {
class VideoPlayer;
}

class CameraBackgroundGenerator;

/// Pans and zooms the game's one camera, keeps it within the map, and lends it to scripted moves. A zoom is a camera
/// size, so a larger one shows more; a range of them has its least in x and its most in y.
class CameraController final : public Component {
public:
    /// Where objects are parked while they load or are hidden.
    static constexpr Vec3 OUTSIDE_VIEW_HIDDEN_POSITION{1234, -1234, 0};
    static constexpr float HANDHELD_ZOOM_MULTIPLIER = 0.55f;
    static constexpr float HANDHELD_MAX_ZOOM_MULTIPLIER = 0.425f;
    static constexpr float DOCKED_ZOOM_MULTIPLIER = 1.05f;
    static constexpr float DOCKED_MAX_ZOOM_MULTIPLIER = 0.75f;

    static void Describe(Fields<CameraController>& fields);
    static Ref<CameraController> Instance() { return _instance; }
    /// None between scenes.
    static Ref<Camera> MainCamera();
    static Ref<CameraBackgroundGenerator> CameraBackground();
    static Ref<engine::VideoPlayer> VideoPlayer();

    float MoveButtonSpeedModifier() const { return _moveButtonSpeedModifier; }
    void SetMoveButtonSpeedModifier(float modifier) { _moveButtonSpeedModifier = modifier; }
    float ZoomSpeedModifier() const { return _zoomSpeedModifier; }
    void SetZoomSpeedModifier(float modifier) { _zoomSpeedModifier = modifier; }

    /// The size that the camera is heading for.
    float ZoomOffset() const { return _zoomOffset; }
    void SetZoomOffset(float size) { _zoomOffset = size; }
    float ReferenceZoomValue() const { return _referenceDefaultZoomValue; }
    /// The range of step zooms while no map has set its own.
    Vec2 ZoomExtents() const { return _zoomExtents * Vec2(HANDHELD_ZOOM_MULTIPLIER, HANDHELD_MAX_ZOOM_MULTIPLIER); }
    Vec2 RawZoomExtents() const { return _zoomExtents; }

    /// One step, outwards for a negative axis and otherwise inwards.
    void Zoom(float axis);
    /// One step inwards about the middle of the view, so that a map starts where it should wherever the mouse rests.
    void UpdateApplyZoom();
    void GuaranteeZoomWithinAcceptableRange();

    /// The bounds limit the camera's centre.
    void OverrideCameraLimits(const Box& bounds, Vec2 zoomExtends);
    void ResetCameraLimts() { _hasLimitOverrides = false; }
    /// The nearest point of the pannable world.
    [[nodiscard]] Vec2 CheckIfPositionIsWithinBounds(Vec2 position) const;

    // Both act at once and ignore the limits.
    void SetPosition(Vec2 position) { Object().SetPosition(position); }
    void ResetPosition() { Object().SetPosition(_cameraStartPosition); }

    ECameraMoveState MoveState() const { return _moveState; }
    /// While active, the caller sets position and size.
    void IntroductionPanover(bool active);
    void SetZoomStartIntroduction(float zoomValue);
    void IntroductionZoom(float toZoomValue, float smoothTime);
    /// Hands the camera back to the player.
    void ResetCamera();

    bool ApplyMoveModifierToDrag = false;
    /// While a mouse drag moves the camera, with the distance that it has to make up.
    Event<Vec2> OnCameraMove;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnAfterFrame() override;

    void PointerMoveChanged(ECameraMoveState state, Vec2 worldPoint);
    void ButtonMoveChanged(ECameraMoveState state, Vec2 direction);
    void ZoomTouch(EZoomState state, Vec2 first, Vec2 second);

    void FollowPointer();
    void FollowTouch();
    void FollowPinch();
    void ApplyZoom();
    void ApplyMove();
    Vec2 ClampedCentre(Vec2 centre) const;
    Box World() const;

    static inline Ref<CameraController> _instance;

    float _moveSmoothTime = 0.05f;
    float _moveButtonSpeedModifier = 0.5f;
    float _moveButtonSpeedModifierDefault = 0.5f;
    float _mapMaxHalfWidth = 100;
    float _mapMaxHalfHeight = 50;
    float _zoomSmoothTime = 0.05f;
    Vec2 _zoomExtents{2, 5};
    float _zoomSpeedModifier = 0.5f;
    float _zoomSpeedModifierDefault = 0.5f;
    float _referenceDefaultZoomValue = 5;
    float _zoomOffset = 10;

    Ref<Camera> _camera;
    Vec3 _cameraStartPosition;
    float _zoomGameplaySmoothTime = 0;
    float _cameraMoveSmoothTime = 0;

    ECameraMoveState _moveState = ECameraMoveState::Inactive;
    Vec2 _moveStartPosition;
    /// The camera moves by the opposite of this.
    Vec2 _moveDiff;
    Vec2 _moveButtonDelta;
    Vec2 _moveSpeed;

    EZoomState _zoomState = EZoomState::Inactive;
    bool _zoomsAboutCentre = false;
    float _touchZoomStartDistance = 0;
    float _cameraSizeAtTouchZoomStart = 0;
    float _zoomSpeed = 0;

    Box _limitingBounds;
    Vec2 _limitingZoomExtents;
    bool _hasLimitOverrides = false;
};

}  // namespace velmora
