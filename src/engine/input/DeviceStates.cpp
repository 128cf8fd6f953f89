/*
 * Keeps what is held on each device by applying events one at a time. The Apply methods also
 * filter: they return false for a press or release that changes nothing, and the caller then drops
 * the event.
 */
#include "engine/input/DeviceStates.h"

#include <utility>

namespace velmora::inline engine {

bool PointerState::ApplyButton(const DeviceEvent& event) {
    const bool isPress = event.kind == EDeviceEvent::PointerDown;
    // Moves, wheels and the like leave the buttons alone and pass.
    if (!isPress && !event.IsRelease()) return true;
    return std::exchange(_down[static_cast<int>(event.button)], isPress) != isPress;
}

// Takes only 'a' to 'z', as at() throws otherwise. A letter without a held key maps to None.
bool KeyboardState::IsLetterDown(char letter) const {
    return IsDown(_keyOfLetter.at(letter - 'a'));
}

Modifiers KeyboardState::HeldModifiers() const {
    return {.shift = IsDown(EKey::LeftShift) || IsDown(EKey::RightShift),
            .ctrl = IsDown(EKey::LeftCtrl) || IsDown(EKey::RightCtrl),
            .alt = IsDown(EKey::LeftAlt) || IsDown(EKey::RightAlt)};
}

bool KeyboardState::IsCtrlInUse() const {
    return HeldModifiers().ctrl || WasPressed(EKey::LeftCtrl) || WasPressed(EKey::RightCtrl);
}

bool KeyboardState::Apply(const DeviceEvent& event) {
    const bool isPress = event.kind == EDeviceEvent::KeyDown;
    if (!isPress && !event.IsRelease()) return true;
    if (IsDown(event.key) == isPress) return false;

    _down[static_cast<int>(event.key)] = isPress;
    if (!isPress) {
        // Goes by the key and not by the event's letter, which may differ if the layout changed
        // during the press.
        std::ranges::replace(_keyOfLetter, event.key, EKey::None);
        return true;
    }
    _pressed[static_cast<int>(event.key)] = true;
    if (event.letter) _keyOfLetter.at(event.letter - 'a') = event.key;
    return true;
}

Vec2 GamepadState::Dpad() const {
    using enum EGamepadButton;
    return DirectionOf(IsDown(Up), IsDown(Down), IsDown(Left), IsDown(Right));
}

Vec2 DirectionOf(bool up, bool down, bool left, bool right) {
    const Vec2 sum(int{right} - int{left}, int{up} - int{down});
    // Up and right give about (0.71, 0.71). Zero is kept apart because normalizing it would divide
    // by zero.
    return sum == Vec2() ? sum : glm::normalize(sum);
}

}  // namespace velmora::inline engine
