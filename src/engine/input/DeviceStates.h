#pragma once

#include <array>
#include <bitset>

#include "engine/input/DeviceEvent.h"

namespace velmora::inline engine {

/// A mouse, or the pen, whose tip is the left button.
class PointerState {
public:
    Vec2 Position() const { return _position; }
    bool IsDown(EMouseButton button = EMouseButton::Left) const { return _down[static_cast<int>(button)]; }

    /// False for a press of what is down or a release of what is up, which is dropped.
    bool ApplyButton(const DeviceEvent& event);
    void Place(Vec2 position) { _position = position; }

private:
    Vec2 _position;
    std::array<bool, 3> _down{};
};

/// The keys that are held.
class KeyboardState {
public:
    static constexpr int KEYS = 256;

    bool IsDown(EKey key) const { return _down[static_cast<int>(key)]; }
    /// Whether it went down in this frame, even if it has come up again.
    bool WasPressed(EKey key) const { return _pressed[static_cast<int>(key)]; }
    /// Whether the key that stands for this small letter in the player's layout is held.
    bool IsLetterDown(char letter) const;
    Modifiers HeldModifiers() const;
    /// Whether either Ctrl key is held or went down in this frame.
    bool IsCtrlInUse() const;

    void BeginFrame() { _pressed.reset(); }
    /// Whether the event tells anything new. If not, it is dropped.
    bool Apply(const DeviceEvent& event);

private:
    std::bitset<KEYS> _down;
    std::bitset<KEYS> _pressed;
    std::array<EKey, 26> _keyOfLetter{};
};

/// One gamepad, or all of them taken together. Sticks have y up and read zero within their dead zone.
struct GamepadState {
    static constexpr int BUTTONS = static_cast<int>(EGamepadButton::Right) + 1;
    static constexpr float DEAD_ZONE = 0.125f;

    bool IsDown(EGamepadButton button) const { return buttons[static_cast<int>(button)]; }
    Vec2 Dpad() const;
    bool operator==(const GamepadState&) const = default;

    std::bitset<BUTTONS> buttons;
    Vec2 leftStick;
    Vec2 rightStick;
    float leftTrigger = 0;
    float rightTrigger = 0;
};

/// The direction in which four buttons point, of length 1 also on a diagonal; zero if they cancel out.
Vec2 DirectionOf(bool up, bool down, bool left, bool right);

}  // namespace velmora::inline engine
