/*
 * Drives the software mouse from the gamepad and draws an image where it stands. On each device
 * update UpdateCursor moves the pointer by the stick, or puts it under a finger, and turns the
 * south button into mouse presses; MoveTo keeps the software mouse and the image at the same
 * point. Two things govern this: the control scheme, applied by SetCursorType, and
 * _virtualCursorEnabled, set for the current screen. That flag is kept while the real mouse is in
 * use and takes effect when the gamepad scheme returns.
 */
#include "input/pointer/ControllerVirtualCursor.h"

#include "core/util/Log.h"
#include "engine/gui/canvas/Canvas.h"
#include "engine/gui/layout/Rect.h"
#include "engine/input/Devices.h"
#include "engine/platform/Display.h"
#include "input/InputManager.h"
#include "input/pointer/CursorManager.h"
#include "ui/UIAssistant.h"

namespace velmora {
namespace {

bool IsSouthDown() {
    return Devices::Gamepad().IsDown(EGamepadButton::South);
}

}  // namespace

void ControllerVirtualCursor::Describe(Fields<ControllerVirtualCursor>& fields) {
    fields.Add("_cursorTransform", &ControllerVirtualCursor::_cursorTransform)
        .Add("_cursorSpeedModifier", &ControllerVirtualCursor::_cursorSpeedModifier)
        .Add("_slowedCursorSpeedModifier", &ControllerVirtualCursor::_slowedCursorSpeedModifier)
        .Add("_padding", &ControllerVirtualCursor::_padding);
}

void ControllerVirtualCursor::OnCreate() {
    const auto input = InputManager::Instance();
    if (!input) {
        return Log::PostLog(
            ESeverity::Warning,
            "Attempted to assign pointer speed toggle event for virtual cursor, but input manager did not exist!");
    }
    input->SetVirtualCursor(this);
    input->OnControlsChanged.Subscribe(this, &ControllerVirtualCursor::SetCursorType);
    input->OnTogglePointSpeedPerformed.Subscribe(this, &ControllerVirtualCursor::TogglePointSpeed);
    Devices::OnUpdated().Subscribe(this, &ControllerVirtualCursor::UpdateCursor);
    // OnControlsChanged reports changes, so the scheme already in use is applied once here, after
    // the end of the frame.
    StartRoutine(DelayedSetCursorType());
}

void ControllerVirtualCursor::OnDestroy() {
    // Lets go of a press still held, since no later UpdateCursor will release it.
    SetPressed(false);
}

Routine ControllerVirtualCursor::DelayedSetCursorType() {
    co_await EndOfFrame();
    SetCursorType(InputManager::Instance()->CurrentControlScheme());
}

void ControllerVirtualCursor::SetCursorEnabled(bool enabled) {
    _virtualCursorEnabled = enabled;
    HandleVirtualCursorEnabled();
}

void ControllerVirtualCursor::SetCursorType(EControlScheme controlScheme) {
    if (controlScheme == EControlScheme::Gamepad) ApplyVirtualCursor();
    if (controlScheme == EControlScheme::KeyboardAndMouse) ApplyRealMouse();
}

void ControllerVirtualCursor::ApplyVirtualCursor() {
    Display::SetPointerVisible(false);
    if (const auto looks = CursorManager::Instance()) looks->IsGamepad = true;
    HandleVirtualCursorEnabled();
    // Comes last, when the pointer has its place: UpdateCursor does nothing until the software
    // mouse is in use.
    Devices::SetSoftwareMouseInUse(true);
}

void ControllerVirtualCursor::ApplyRealMouse() {
    // A cursor that is parked, or was never used, has no place for the real pointer to take over.
    const bool wasPointing = Devices::IsSoftwareMouseInUse() && _virtualCursorEnabled;
    if (wasPointing) Devices::WarpMouse(Devices::SoftwareMouse().Position());
    // Must come after wasPointing is worked out, which depends on the software mouse still being
    // in use.
    Devices::SetSoftwareMouseInUse(false);
    _previousMouseState = false;

    ShowImage(false);
    Display::SetPointerVisible(true);
    // Text fields hear Enter and Escape as navigation.
    InputManager::Instance()->EnableControllerNavigation();
    if (const auto looks = CursorManager::Instance()) {
        looks->IsGamepad = false;
    } else {
        Log::PostLog(ESeverity::Warning, "no instance of cursormanager was found!");
    }
}

void ControllerVirtualCursor::HandleVirtualCursorEnabled() {
    if (!InputManager::IsUsing(EControlScheme::Gamepad)) return;
    SetPressed(false);
    // A south button held at this moment is ignored until UpdateCursor has seen it up once: held,
    // held, up, down gives a press on the fourth update.
    _awaitsRelease = IsSouthDown();
    if (_virtualCursorEnabled) {
        MoveTo(Vec2(Display::Size()) * 0.5f);
        InputManager::Instance()->DisableControllerNavigation();
    } else {
        MoveTo({});
        InputManager::Instance()->EnableControllerNavigation();
    }
    ShowImage(_virtualCursorEnabled);
}

void ControllerVirtualCursor::UpdateCursor() {
    if (!_virtualCursorEnabled || !Devices::IsSoftwareMouseInUse()) return;

    // A finger presses controls by itself, so the cursor only follows it.
    const auto input = InputManager::Instance();
    const Vec2 wanted =
        input->IsTouchActive() ? input->GetTouchLocation() : Devices::SoftwareMouse().Position() + StickMovement();
    // With a padding of 50 on a 1920 by 1080 display, x stays within 50 to 1870 and y within 50 to
    // 1030.
    MoveTo(glm::max(glm::min(wanted, Vec2(Display::Size()) - _padding), Vec2(_padding)));

    _awaitsRelease = _awaitsRelease && IsSouthDown();
    SetPressed(IsSouthDown() && !_awaitsRelease);
}

Vec2 ControllerVirtualCursor::StickMovement() const {
    const float speed = _speedToggled ? _slowedCursorSpeedModifier : _cursorSpeedModifier;
    // Scaling by the display size makes a crossing take equally long at any resolution. A stick
    // fully to the right at speed 1 moves 32 pixels in a sixtieth of a second on a display 1920
    // wide, and 9.6 at the slowed 0.3.
    return Devices::Gamepad().leftStick * Vec2(Display::Size()) * speed * Time::UnscaledDelta();
}

void ControllerVirtualCursor::MoveTo(Vec2 screenPoint) {
    Devices::MoveSoftwareMouse(screenPoint);
    AnchorCursor(screenPoint);
}

void ControllerVirtualCursor::AnchorCursor(Vec2 screenPoint) {
    const auto canvas = UIAssistant::Canvas();
    if (!canvas || !_cursorTransform) return;
    _cursorTransform->SetAnchoredPosition(canvas->ScreenToCanvas(screenPoint));
    // Cancels the canvas scale, so the image keeps its size on screen: a scale factor of 2 gives a
    // local scale of 0.5.
    _cursorTransform->Object().SetLocalScale(Vec2(1 / canvas->ScaleFactor()));
}

void ControllerVirtualCursor::ShowImage(bool shown) const {
    if (_cursorTransform) _cursorTransform->Object().SetActive(shown);
}

void ControllerVirtualCursor::SetPressed(bool pressed) {
    // Passes on changes alone. UpdateCursor calls this on each update, and a button held for ten
    // of them still sends one press.
    if (std::exchange(_previousMouseState, pressed) != pressed) Devices::SetSoftwareMouseButton(pressed);
}

}  // namespace velmora
