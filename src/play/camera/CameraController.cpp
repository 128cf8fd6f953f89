/*
 * Moves and zooms the map camera in two phases. Input events and OnFrame set wishes: _moveDiff,
 * the displacement to undo, and _zoomOffset, the size to reach. OnAfterFrame then eases the camera
 * towards them and limits its centre to the map or to overriding bounds. _moveState and _zoomState
 * decide which source is followed and whether anything is applied; an introduction suspends the
 * second phase through the same state. OnCreate must run first, as it fetches the camera and makes
 * this the current instance.
 */
#include "play/camera/CameraController.h"

#include "core/storage/OptionKeys.h"
#include "core/storage/SaveData.h"
#include "core/util/Log.h"
#include "engine/input/Devices.h"
#include "engine/render/VideoPlayer.h"
#include "input/InputManager.h"
#include "play/camera/CameraBackgroundGenerator.h"

namespace velmora {
namespace {

constexpr float LEAST_SQUARED_DRAG = 0.001f;
/// Smoothing only ever approaches its target, and a still camera is cheaper to draw.
constexpr float SETTLED_ZOOM = 0.0005f;

/// Unlike `std::clamp` it allows crossed bounds, which a view larger than the map gives.
float Limited(float value, float lower, float upper) {
    return value < lower ? lower : std::min(value, upper);
}

Vec2 Limited(Vec2 point, const Box& bounds) {
    return {Limited(point.x, bounds.min.x, bounds.max.x), Limited(point.y, bounds.min.y, bounds.max.y)};
}

float WithinRange(float size, Vec2 range) {
    return Limited(size, range.x, range.y);
}

float StoredSpeed(ESliderOptions option, float standard) {
    // A negative stored speed counts as never set and is replaced by the standard; 0 is kept.
    if (SaveData::GetFloat(option) < 0) SaveData::SetFloat(option, standard);
    return SaveData::GetFloat(option);
}

bool IsInputPaused() {
    return InputManager::Instance()->CurrentInputMode() == EInputMode::Paused;
}

}  // namespace

void CameraController::Describe(Fields<CameraController>& fields) {
    fields.Add("_moveSmoothTime", &CameraController::_moveSmoothTime)
        .Add("_moveButtonSpeedModifierDefault", &CameraController::_moveButtonSpeedModifierDefault)
        .Add("_mapMaxHalfWidth", &CameraController::_mapMaxHalfWidth)
        .Add("_mapMaxHalfHeight", &CameraController::_mapMaxHalfHeight)
        .Add("_zoomSmoothTime", &CameraController::_zoomSmoothTime)
        .Add("_zoomExtents", &CameraController::_zoomExtents)
        .Add("_zoomSpeedModifierDefault", &CameraController::_zoomSpeedModifierDefault)
        .Add("_referenceDefaultZoomValue", &CameraController::_referenceDefaultZoomValue)
        .Add("_zoomOffset", &CameraController::_zoomOffset)
        .Add("ApplyMoveModifierToDrag", &CameraController::ApplyMoveModifierToDrag);
}

Ref<Camera> CameraController::MainCamera() {
    return _instance ? _instance->_camera.Get() : Camera::Main();
}

Ref<CameraBackgroundGenerator> CameraController::CameraBackground() {
    const auto camera = MainCamera();
    return camera ? camera->GetComponentBelow<CameraBackgroundGenerator>() : nullptr;
}

Ref<engine::VideoPlayer> CameraController::VideoPlayer() {
    return _instance ? _instance->GetComponent<engine::VideoPlayer>() : nullptr;
}

void CameraController::OnCreate() {
    // The newest controller wins, and the object of the earlier one is destroyed.
    if (_instance) _instance->Object().Destroy();
    _instance = this;
    _camera = RequireComponent<Camera>();
    _cameraStartPosition = Position();
    // ResetCamera restores both smoothing times from these copies, in case an introduction has
    // changed them.
    _zoomGameplaySmoothTime = _zoomSmoothTime;
    _cameraMoveSmoothTime = _moveSmoothTime;
}

void CameraController::OnStart() {
    _zoomSpeedModifier = StoredSpeed(ESliderOptions::CameraZoomSpeed, _zoomSpeedModifierDefault);
    _moveButtonSpeedModifier = StoredSpeed(ESliderOptions::CameraMoveSpeed, _moveButtonSpeedModifierDefault);

    const auto input = InputManager::Instance();
    if (!input) return;
    input->OnCameraMovePointer.Subscribe(this, &CameraController::PointerMoveChanged);
    input->OnCameraMoveButton.Subscribe(this, &CameraController::ButtonMoveChanged);
    input->OnCameraZoom.Subscribe(this, &CameraController::Zoom);
    input->OnCameraZoomTouch.Subscribe(this, &CameraController::ZoomTouch);
    input->OnCameraResetPosition.Subscribe(this, &CameraController::ResetPosition);
}

void CameraController::PointerMoveChanged(ECameraMoveState state, Vec2 worldPoint) {
    // A button move or a lock keeps its hold; the pointer cannot take over.
    if (_moveState == ECameraMoveState::ActiveButton || _moveState == ECameraMoveState::Locked) return;
    _moveState = state;
    _moveStartPosition = worldPoint;
    _moveDiff = {};
}

void CameraController::ButtonMoveChanged(ECameraMoveState state, Vec2 direction) {
    if (_moveState != ECameraMoveState::ActivePointer && _moveState != ECameraMoveState::Locked) {
        _moveState = state;
        _moveStartPosition = Position();
        // Negated because ApplyMove subtracts the displacement: a direction of +1 thus moves the
        // centre towards +1.
        _moveButtonDelta = -direction;
    }
    if (state == ECameraMoveState::Inactive) _moveDiff = _moveButtonDelta = {};
}

void CameraController::UpdateApplyZoom() {
    Zoom(0);
    // Set after Zoom, which clears it.
    _zoomsAboutCentre = true;
}

void CameraController::Zoom(float axis) {
    _zoomState = EZoomState::Pointer;
    _zoomsAboutCentre = false;
    // Only the sign of the axis counts, not its amount: a negative one widens the view by one
    // step.
    const float step = axis < 0 ? _zoomSpeedModifier : -_zoomSpeedModifier;
    _zoomOffset = WithinRange(_zoomOffset + step, _hasLimitOverrides ? _limitingZoomExtents : ZoomExtents());
}

void CameraController::ZoomTouch(EZoomState state, Vec2 first, Vec2 second) {
    // FollowPinch scales from this starting pair instead of from the last frame, so errors do not
    // add up.
    _touchZoomStartDistance = glm::distance(first, second);
    _cameraSizeAtTouchZoomStart = _camera->Size();
    _zoomState = state;
}

void CameraController::GuaranteeZoomWithinAcceptableRange() {
    _limitingZoomExtents.x = _zoomExtents.x;
    _zoomOffset = WithinRange(_zoomOffset, ZoomExtents());
    // While the state is Inactive, OnAfterFrame would ignore the corrected size.
    _zoomState = EZoomState::Pointer;
}

void CameraController::OverrideCameraLimits(const Box& bounds, Vec2 zoomExtends) {
    _limitingBounds = bounds;
    _limitingZoomExtents = zoomExtends;
    _hasLimitOverrides = true;
}

Vec2 CameraController::CheckIfPositionIsWithinBounds(Vec2 position) const {
    return Limited(position, World());
}

void CameraController::IntroductionPanover(bool active) {
    _moveState = active ? ECameraMoveState::Introduction : ECameraMoveState::Inactive;
}

void CameraController::SetZoomStartIntroduction(float zoomValue) {
    _camera->SetSize(zoomValue);
    _zoomOffset = zoomValue;
}

void CameraController::IntroductionZoom(float toZoomValue, float smoothTime) {
    _zoomOffset = toZoomValue;
    _zoomSmoothTime = smoothTime;
}

void CameraController::ResetCamera() {
    _zoomSmoothTime = _zoomGameplaySmoothTime;
    _moveSmoothTime = _cameraMoveSmoothTime;
    _moveState = ECameraMoveState::Inactive;
    _moveSpeed = {};
    GuaranteeZoomWithinAcceptableRange();
}

void CameraController::OnFrame() {
    if (_moveState == ECameraMoveState::ActivePointer) FollowPointer();
    // Constant while the button is held, so the target stays the same distance ahead and the
    // camera keeps moving.
    if (_moveState == ECameraMoveState::ActiveButton) _moveDiff = _moveButtonDelta * _moveButtonSpeedModifier;
    if (_moveState == ECameraMoveState::ActiveTouch) FollowTouch();
    if (_zoomState == EZoomState::Touch && !IsInputPaused()) FollowPinch();
}

void CameraController::FollowPointer() {
    // The start is a world point, so the difference shrinks as the camera catches up: grabbed at x
    // 3 with the mouse now over 5 gives 2, and once the centre has moved by -2 the mouse is over 3
    // again.
    _moveDiff = _camera->ScreenToWorld(Devices::Mouse().Position()) - _moveStartPosition;
    if (ApplyMoveModifierToDrag) _moveDiff *= _moveButtonSpeedModifier;
    if (glm::dot(_moveDiff, _moveDiff) > LEAST_SQUARED_DRAG) OnCameraMove.Raise(_moveDiff);
}

void CameraController::FollowTouch() {
    // Left as it was, it would carry the camera off for as long as the pause lasts.
    _moveDiff = {};
    if (IsInputPaused()) return;

    auto held = InputManager::Instance()->TouchCentre();
    if (!held && Devices::Pen().IsDown()) held = Devices::Pen().Position();
    if (held) {
        _moveDiff = _camera->ScreenToWorld(*held) - _moveStartPosition;
        return;
    }
    Log::PostLog(ESeverity::Warning,
                 "camera move state is ActiveTouch, but no touch position was found! setting move state to inactive.");
    _moveState = ECameraMoveState::Inactive;
}

void CameraController::FollowPinch() {
    const auto first = InputManager::Instance()->TryGetTouchPosition(0);
    const auto second = InputManager::Instance()->TryGetTouchPosition(1);
    if (!first || !second) {
        return Log::PostLog(
            ESeverity::Warning,
            "the requested touch positions were not available for query! touch zoom state not updated!");
    }
    const float distance = glm::distance(*first, *second);
    // Either zero would spoil the ratio below, by dividing by zero or by asking for a size of 0.
    if (distance == 0 || _touchZoomStartDistance == 0) return;
    // Fingers twice as far apart halve the view: a starting size of 10 and distances of 100 and
    // then 200 give 5, before limiting.
    _zoomOffset = WithinRange(_cameraSizeAtTouchZoomStart * _touchZoomStartDistance / distance, _zoomExtents);
}

void CameraController::OnAfterFrame() {
    if (_moveState == ECameraMoveState::Introduction) return;
    // Zoom goes before the move because ClampedCentre depends on the camera's new size.
    if (_zoomState != EZoomState::Inactive && _camera->Size() != _zoomOffset) ApplyZoom();
    if (_moveState == ECameraMoveState::Inactive || _moveState == ECameraMoveState::Locked) {
        // Otherwise the next move would begin with the swing of the last.
        _moveSpeed = {};
    } else {
        ApplyMove();
    }
}

void CameraController::ApplyZoom() {
    // A mouse that was never moved, like a parked gamepad cursor, rests at the origin.
    const Vec2 mouse = Devices::Mouse().Position();
    const Vec2 anchor = _zoomsAboutCentre || mouse == Vec2() ? Vec2(_camera->PixelSize()) * 0.5f : mouse;
    // The world point under the anchor before the resize; its difference from the one afterwards
    // shifts the centre. If it read x 4 and then reads 3, the centre moves by +1.
    const Vec2 anchored = _camera->ScreenToWorld(anchor);

    const float size = SmoothTowards(_camera->Size(), _zoomOffset, _zoomSpeed, _zoomSmoothTime, Time::Delta());
    _camera->SetSize(std::abs(size - _zoomOffset) < SETTLED_ZOOM ? _zoomOffset : size);
    // A touch zoom does not shift the centre here. For the pointer, the limits win over the anchor
    // near an edge of the map.
    if (_zoomState == EZoomState::Pointer)
        SetPosition(ClampedCentre(Vec2(Position()) + anchored - _camera->ScreenToWorld(anchor)));
}

void CameraController::ApplyMove() {
    const Vec2 centre = Position();
    // _moveSpeed carries over between frames, so the easing stays smooth. Limiting the target
    // rather than the result lets the camera slow down at the edge.
    SetPosition(SmoothTowards(centre, ClampedCentre(centre - _moveDiff), _moveSpeed, _moveSmoothTime, Time::Delta()));
}

Vec2 CameraController::ClampedCentre(Vec2 centre) const {
    // The overriding box limits the centre itself and is not reduced by the size of the view.
    if (_hasLimitOverrides) return Limited(centre, _limitingBounds);
    // Keeps the edges of a view that fits on the map: with a half width of 50, a size of 10 and an
    // aspect of 1.5, the centre may go 35 either way.
    return Limited(centre, World().Grown(-_camera->Size() * Vec2(_camera->Aspect(), 1)));
}

Box CameraController::World() const {
    const Vec2 half(_mapMaxHalfWidth, _mapMaxHalfHeight);
    return {-half, half};
}

}  // namespace velmora
