#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/input/Buttons.h"

namespace velmora::inline engine {

enum class EDevice : std::uint8_t { Mouse, SoftwareMouse, Keyboard, Touchscreen, Pen, Gamepad };

enum class EDeviceEvent : std::uint8_t {
    None,
    PointerMove,
    PointerDown,
    PointerUp,
    /// A press ended without the player letting go, as when the window loses the focus. It must not count as a click.
    PointerCancel,
    /// The mouse has left the window.
    PointerLeave,
    Wheel,
    KeyDown,
    /// A held key repeats, for text fields. Actions ignore it.
    KeyRepeat,
    KeyUp,
    Text,
    GamepadDown,
    GamepadUp,
    /// A stick or a trigger has moved.
    GamepadMove,
};

/// One thing that a device did. Only the fields that belong to its kind are set.
struct DeviceEvent {
    /// The real and the software mouse take turns at being one pointer.
    static constexpr int MOUSE = 0;
    static constexpr int PEN = 1;
    /// A finger is this pointer plus its touch's slot.
    static constexpr int FIRST_FINGER = 2;

    bool IsRelease() const {
        using enum EDeviceEvent;
        return kind == PointerUp || kind == PointerCancel || kind == KeyUp || kind == GamepadUp;
    }

    EDeviceEvent kind = EDeviceEvent::None;
    EDevice device = EDevice::Mouse;
    /// As they were when it happened.
    Modifiers modifiers;

    int pointer = MOUSE;
    /// In screen pixels, with y up.
    Vec2 position;
    /// A finger and the pen press the left button.
    EMouseButton button = EMouseButton::Left;
    /// 2 for the second press of a double click.
    int clicks = 1;
    /// Whether a finger that is lifted made a tap.
    bool isTap = false;
    /// In notches; y is positive away from the player.
    Vec2 wheel;

    EKey key = EKey::None;
    /// The small letter that the key stands for in the player's layout, or 0. Shortcuts go by this.
    char letter = 0;
    /// What was typed, in UTF-8.
    std::string text;

    EGamepadButton gamepadButton = EGamepadButton::South;
};

}  // namespace velmora::inline engine
