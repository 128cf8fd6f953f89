/*
 * Sorts each frame's device events into pointer events, which go to their GuiPointer, and keys and
 * gamepad buttons, which steer GuiSelection while navigation is enabled. Held gamepad directions
 * are followed after the events, with the timing of their repeats kept here.
 */
#include "engine/gui/events/GuiInput.h"

#include "engine/gui/events/GuiSelection.h"
#include "engine/input/Devices.h"

namespace velmora::inline engine {
namespace {

constexpr float STICK_PUSHED = 0.55f;
/// Lower, so that a stick that trembles at the threshold moves once.
constexpr float STICK_LET_GO = 0.35f;
constexpr double FIRST_REPEAT_SECONDS = 0.45;
constexpr double REPEAT_SECONDS = 0.1;

std::optional<ENavigation> MainDirection(Vec2 push, float threshold) {
    // Measures the whole push and then picks the longer axis: (0.5, 0.4) has a length of 0.64 and
    // counts as Right. A tie goes to the vertical.
    if (glm::length(push) < threshold) return std::nullopt;
    if (std::abs(push.x) > std::abs(push.y)) return push.x > 0 ? ENavigation::Right : ENavigation::Left;
    return push.y > 0 ? ENavigation::Up : ENavigation::Down;
}

bool IsFromPointer(const DeviceEvent& event) {
    return event.device != EDevice::Keyboard && event.device != EDevice::Gamepad;
}

}  // namespace

void GuiInput::Update() {
    for (const DeviceEvent& event : Devices::Events()) {
        if (IsFromPointer(event)) {
            _pointers.at(event.pointer).Handle(event);
        } else if (GuiSelection::IsNavigationEnabled()) {
            if (event.kind == EDeviceEvent::KeyDown || event.kind == EDeviceEvent::KeyRepeat) HandleKey(event);
            if (event.kind == EDeviceEvent::GamepadDown) HandleGamepadButton(event.gamepadButton);
        }
    }
    // Runs without pointer events too, as controls can move beneath a pointer at rest.
    for (GuiPointer& pointer : _pointers) pointer.RefreshHover();
    if (GuiSelection::IsNavigationEnabled()) FollowHeldDirection();
}

void GuiInput::HandleKey(const DeviceEvent& event) {
    // Arrow keys also act on repeats, but a held Enter or Escape must submit or cancel only once.
    const bool isFresh = event.kind == EDeviceEvent::KeyDown;
    switch (event.key) {
        case EKey::Up: return GuiSelection::Move(ENavigation::Up);
        case EKey::Down: return GuiSelection::Move(ENavigation::Down);
        case EKey::Left: return GuiSelection::Move(ENavigation::Left);
        case EKey::Right: return GuiSelection::Move(ENavigation::Right);
        default: break;
    }
    if (isFresh && (event.key == EKey::Enter || event.key == EKey::KeypadEnter)) GuiSelection::Submit();
    if (isFresh && event.key == EKey::Escape) GuiSelection::Cancel();
}

void GuiInput::HandleGamepadButton(EGamepadButton button) {
    switch (button) {
        case EGamepadButton::South: return GuiSelection::Submit();
        case EGamepadButton::East: return GuiSelection::Cancel();
        case EGamepadButton::Up: return BeginMove(ENavigation::Up);
        case EGamepadButton::Down: return BeginMove(ENavigation::Down);
        case EGamepadButton::Left: return BeginMove(ENavigation::Left);
        case EGamepadButton::Right: return BeginMove(ENavigation::Right);
        default: return;
    }
}

void GuiInput::BeginMove(ENavigation direction) {
    _heldDirection = direction;
    // A direction held from 0 seconds moves at 0, at about 0.45 and then roughly every 0.1.
    _nextMoveTime = Time::UnscaledNow() + FIRST_REPEAT_SECONDS;
    GuiSelection::Move(direction);
}

void GuiInput::FollowHeldDirection() {
    const GamepadState& gamepad = Devices::Gamepad();
    const bool isDpadHeld = gamepad.Dpad() != Vec2();
    // The D-pad's direction was set by its button event, so in that same frame it matches here and
    // does not move twice. The stick has to pass the higher threshold to start, but only the lower
    // one to stay held.
    const auto direction =
        isDpadHeld ? _heldDirection : MainDirection(gamepad.leftStick, _heldDirection ? STICK_LET_GO : STICK_PUSHED);
    if (!direction) {
        // Forgetting the direction makes the next push a new one, which moves at once.
        _heldDirection.reset();
    } else if (direction != _heldDirection) {
        BeginMove(*direction);
    } else if (Time::UnscaledNow() >= _nextMoveTime) {
        // Counted from now, so a long frame brings one move and not a burst to catch up.
        _nextMoveTime = Time::UnscaledNow() + REPEAT_SECONDS;
        GuiSelection::Move(*direction);
    }
}

}  // namespace velmora::inline engine
