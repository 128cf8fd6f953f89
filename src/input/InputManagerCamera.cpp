/*
 * Turns mouse, touch, key and controller actions into camera move, zoom and scroll events. Mouse
 * and button handlers run at once, while touch handlers go through the queue that `OnFrame`
 * empties. Held sticks are turned into one event a frame by two routines, which read the intensity
 * last stored by their start handlers.
 */
#include "core/util/Log.h"
#include "engine/input/Devices.h"
#include "input/InputDefinitions.h"
#include "input/InputManager.h"
#include "play/camera/CameraController.h"

namespace velmora {

void InputManager::ListenToCamera() {
    // One handler serves both phases and tells them apart by the action's phase, so that every
    // start has its matching end.
    const auto onChange = [this](BoundAction& action, const auto& handler) {
        action.OnPerformed.Subscribe(this, handler);
        action.OnCancelled.Subscribe(this, handler);
    };
    const auto delayed = [this](ActionHandler method) {
        return [this, method](const BoundAction& action) { DelayMethodUntilTouchListUpdated(method, action); };
    };

    CameraActions& camera = _inputDefinitions->Camera;
    onChange(_inputDefinitions->Game.DragCamera, &InputManager::CameraPointerMove);
    onChange(camera.ActivateDrag, &InputManager::CameraPointerMove);
    onChange(camera.Move, &InputManager::CameraButtonMove);
    onChange(camera.TouchActive, delayed(&InputManager::CameraTouchMoveImpl));
    onChange(camera.Touch2Contact, delayed(&InputManager::CameraZoomTouchImpl));

    camera.Zoom.OnPerformed.Subscribe(this, [this](const BoundAction& wheel) { CameraZoom(wheel.Amount()); });
    camera.ControllerZoom.OnPerformed.Subscribe(this, &InputManager::ControllerZoomStarted);
    camera.ControllerZoom.OnCancelled.Subscribe(this, [this] { _zoomRoutine.Stop(); });

    BoundAction& scroll = _inputDefinitions->UI.ControllerScroll;
    scroll.OnPerformed.Subscribe(this, &InputManager::ControllerScrollStarted);
    scroll.OnCancelled.Subscribe(this, [this] { _scrollRoutine.Stop(); });
}

void InputManager::GrabMap(ECameraMoveState state, Vec2 screenPoint) const {
    // Without a main camera there is no world point to give, so nothing is raised.
    if (const auto camera = CameraController::MainCamera())
        OnCameraMovePointer.Raise(state, camera->ScreenToWorld(screenPoint));
}

void InputManager::CameraPointerMove(const BoundAction& action) {
    const bool isHeld = action.Phase() == EActionPhase::Performed;
    GrabMap(isHeld ? ECameraMoveState::ActivePointer : ECameraMoveState::Inactive, Devices::Mouse().Position());
}

void InputManager::CameraTouchMoveImpl(const BoundAction&) {
    if (_currentInputMode == EInputMode::Paused) return;
    // The pen goes before the fingers, and several fingers grab the map at their mean position.
    const auto held = Devices::Pen().IsDown() ? Devices::Pen().Position() : TouchCentre();
    // A window that opens under a resting finger cancels the action, and must not leave the map held.
    if (held && _inputDefinitions->Camera.IsEnabled()) return GrabMap(ECameraMoveState::ActiveTouch, *held);
    OnCameraMovePointer.Raise(ECameraMoveState::Inactive, {});
}

void InputManager::CameraButtonMove(const BoundAction& action) {
    // The end of a move always gets through, or the camera would drift on.
    if (action.Phase() != EActionPhase::Performed) return OnCameraMoveButton.Raise(ECameraMoveState::Inactive, {});
    // New directions are dropped while Ctrl is in use.
    if (!Devices::Keyboard().IsCtrlInUse()) OnCameraMoveButton.Raise(ECameraMoveState::ActiveButton, action.Vector());
}

void InputManager::CameraZoom(float amount) {
    // The result is empty only when there is no camera; over the interface it is a zero point, so
    // `_hitUI` has to be asked as well. The call sets that flag and therefore must come first.
    if (HandlePointerPosition(EPointerTest::Hover) && !_hitUI) OnCameraZoom.Raise(amount);
}

void InputManager::CameraZoomTouchImpl(const BoundAction& action) {
    if (action.Phase() != EActionPhase::Performed) return OnCameraZoomTouch.Raise(EZoomState::Inactive, {}, {});

    const auto first = TryGetTouchPosition(0);
    // Indices 0 and 1 are the first two fingers still down, so a lifted one is not taken for half
    // of the pinch.
    const auto second = TryGetTouchPosition(1);
    if (first && second) return OnCameraZoomTouch.Raise(EZoomState::Touch, *first, *second);
    Log::PostLog(ESeverity::Warning,
                 "the requested touch positions are not available! OnCameraZoomTouchStart event not fired!");
}

void InputManager::ControllerZoomStarted(const BoundAction& action) {
    _lastKnownZoomIntensity = action.Amount();
    // The action performs again whenever the stick moves. Only the stored intensity changes then,
    // and a second routine would double the speed.
    if (!_zoomRoutine) _zoomRoutine = StartRoutine(RepeatedControllerZoom());
}

Routine InputManager::RepeatedControllerZoom() {
    while (true) {
        // The pointer is tested anew each frame, so zooming halts over the interface and resumes
        // beyond it.
        CameraZoom(_lastKnownZoomIntensity);
        co_await NextFrame();
    }
}

void InputManager::ControllerScrollStarted(const BoundAction& action) {
    _lastKnownScrollIntensity = action.Amount();
    if (!_scrollRoutine) _scrollRoutine = StartRoutine(RepeatedControllerScroll());
}

Routine InputManager::RepeatedControllerScroll() {
    while (true) {
        OnControllerScroll.Raise(_lastKnownScrollIntensity);
        co_await NextFrame();
    }
}

}  // namespace velmora
