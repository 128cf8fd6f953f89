/*
 * Turns reports from the event pump, and what code does to the mice, into one ordered list of
 * events per frame. A report updates the device's state first and is published only if it tells
 * something new. Changes made by code wait in a queue that Update empties between system events,
 * so listeners never see one event inside another. OnUsed is raised ahead of events that show the
 * player reaching for a device.
 */
#include "engine/input/Devices.h"

#include "engine/input/EventPump.h"

namespace velmora::inline engine {
namespace {

bool IsPushedFurther(Vec2 before, Vec2 after) {
    return glm::length(after) > glm::length(before);
}

}  // namespace

Devices::Devices() : _pump(std::make_unique<EventPump>(*this)) {}

Devices::~Devices() = default;

bool Devices::HasGamepad() {
    return Get()._pump->HasGamepad();
}

void Devices::DeclarePen(std::int64_t touchDevice) {
    Get()._pump->DeclarePen(touchDevice);
}

void Devices::WarpMouse(Vec2 position) {
    Devices& devices = Get();
    // The state takes the place where the pointer really lands, so a motion event for that same
    // place is dropped as no move and does not count as use.
    devices._realMouse.Place(EventPump::WarpMouse(position));
    if (!devices._isSoftwareMouseInUse) devices.QueueMouseEvent(EDeviceEvent::PointerMove);
}

void Devices::SetSoftwareMouseInUse(bool isInUse) {
    Devices& devices = Get();
    if (isInUse == devices._isSoftwareMouseInUse) return;
    // QueueMouseEvent picks the mouse by the flag, so the cancel is queued before the flag changes
    // and the move after it. If the left button is up, the cancel is dropped on publishing.
    if (!isInUse) devices.QueueMouseEvent(EDeviceEvent::PointerCancel);
    devices._isSoftwareMouseInUse = isInUse;
    devices.QueueMouseEvent(EDeviceEvent::PointerMove);
}

void Devices::MoveSoftwareMouse(Vec2 position) {
    Devices& devices = Get();
    if (position == devices._softwareMouse.Position()) return;
    devices._softwareMouse.Place(position);
    if (devices._isSoftwareMouseInUse) devices.QueueMouseEvent(EDeviceEvent::PointerMove);
}

void Devices::SetSoftwareMouseButton(bool isDown) {
    if (IsSoftwareMouseInUse()) Get().QueueMouseEvent(isDown ? EDeviceEvent::PointerDown : EDeviceEvent::PointerUp);
}

// Empties the previous frame's events, so a span from Events must not be kept across this call.
void Devices::Update() {
    _events.clear();
    _keyboard.BeginFrame();
    _touchscreen.BeginFrame();
    // Publishing comes first in each round, so what code queued between frames, or in answer to an
    // event, precedes the next system event.
    do {
        PublishQueued();
    } while (_pump->TakeEvent());
    _onUpdated.Raise();
    PublishQueued();
}

void Devices::ReportPointer(DeviceEvent event) {
    PointerState& state = StateOf(event.device);
    if (event.kind == EDeviceEvent::PointerMove && event.position == state.Position()) return;

    // Placed before listeners run, so that a warp by one of them is not overwritten.
    state.Place(event.position);
    if (!event.IsRelease() && event.kind != EDeviceEvent::PointerLeave) {
        // A listener may warp the pointer, and the event then happens where it has been put.
        _onUsed.Raise(event.device);
        PublishQueued();
        event.position = state.Position();
    }
    if (state.ApplyButton(event)) Publish(std::move(event));
}

void Devices::ReportFinger(std::int64_t finger, DeviceEvent event) {
    if (!_touchscreen.Apply(finger, event)) return;
    if (event.kind == EDeviceEvent::PointerDown) _onUsed.Raise(EDevice::Touchscreen);
    Publish(std::move(event));
}

void Devices::ReportKey(DeviceEvent event) {
    event.device = EDevice::Keyboard;
    if (event.kind == EDeviceEvent::KeyDown) _onUsed.Raise(EDevice::Keyboard);
    if (_keyboard.Apply(event)) Publish(std::move(event));
}

// Compares the new combined state with the last one. Only a new button, or a stick or trigger
// pushed further, counts as use.
void Devices::ReportGamepad(const GamepadState& state) {
    // A stick that springs back is not the player's doing.
    const bool isUsed = (state.buttons & ~_gamepad.buttons).any() ||
                        IsPushedFurther(_gamepad.leftStick, state.leftStick) ||
                        IsPushedFurther(_gamepad.rightStick, state.rightStick) ||
                        state.leftTrigger > _gamepad.leftTrigger || state.rightTrigger > _gamepad.rightTrigger;
    if (isUsed) _onUsed.Raise(EDevice::Gamepad);

    for (int button = 0; button < GamepadState::BUTTONS; ++button) ReportGamepadButton(button, state.buttons[button]);
    // The buttons already match after the loop, so a difference here means that a stick or a
    // trigger has moved.
    if (std::exchange(_gamepad, state) != state)
        Publish({.kind = EDeviceEvent::GamepadMove, .device = EDevice::Gamepad});
}

void Devices::ReportGamepadButton(int button, bool isDown) {
    if (_gamepad.buttons[button] == isDown) return;
    _gamepad.buttons[button] = isDown;
    Publish({.kind = isDown ? EDeviceEvent::GamepadDown : EDeviceEvent::GamepadUp,
             .device = EDevice::Gamepad,
             .gamepadButton = static_cast<EGamepadButton>(button)});
}

// Reports a release for everything, held or not, and relies on the states to drop those that
// change nothing. Releases do not raise OnUsed.
void Devices::ReleaseEverything() {
    constexpr EDeviceEvent CANCEL = EDeviceEvent::PointerCancel;
    for (const EMouseButton button : {EMouseButton::Left, EMouseButton::Middle, EMouseButton::Right}) {
        ReportPointer({.kind = CANCEL, .position = _realMouse.Position(), .button = button});
    }
    if (_isSoftwareMouseInUse) QueueMouseEvent(CANCEL);
    ReportPointer({.kind = CANCEL, .device = EDevice::Pen, .pointer = DeviceEvent::PEN, .position = _pen.Position()});
    for (const Touch& touch : _touchscreen.Touches()) {
        ReportFinger(touch.finger, {.kind = CANCEL, .device = EDevice::Touchscreen, .position = touch.position});
    }
    for (int key = 0; key < KeyboardState::KEYS; ++key) {
        ReportKey({.kind = EDeviceEvent::KeyUp, .key = static_cast<EKey>(key)});
    }
    // An empty state lets go of all buttons and centres the sticks. Nothing in it exceeds the old
    // state, so it is not taken for use.
    ReportGamepad({});
}

PointerState& Devices::StateOf(EDevice pointingDevice) {
    if (pointingDevice == EDevice::Pen) return _pen;
    return pointingDevice == EDevice::SoftwareMouse ? _softwareMouse : _realMouse;
}

void Devices::QueueMouseEvent(EDeviceEvent kind) {
    const EDevice device = _isSoftwareMouseInUse ? EDevice::SoftwareMouse : EDevice::Mouse;
    _queued.push_back({.kind = kind, .device = device, .position = Mouse().Position()});
}

void Devices::PublishQueued() {
    // Listeners may queue more while this runs, which can move the vector's contents. Hence the
    // index instead of iterators, and the event is moved out first.
    for (std::size_t index = 0; index < _queued.size(); ++index) {
        DeviceEvent event = std::move(_queued[index]);
        if (StateOf(event.device).ApplyButton(event)) Publish(std::move(event));
    }
    _queued.clear();
}

void Devices::Publish(DeviceEvent event) {
    event.modifiers = _keyboard.HeldModifiers();
    // Listeners get a reference into the list. Publishing from within one could reallocate it
    // under them, which is why code's mouse events are queued.
    _onEvent.Raise(_events.emplace_back(std::move(event)));
}

}  // namespace velmora::inline engine
