#pragma once

#include <cstdint>

namespace velmora::inline engine {

// clang-format off
/// A key by its place on the keyboard, named as on an American one. The values are the USB usage numbers, so keys
/// without a name here have a value too.
enum class EKey : std::uint8_t {
    None = 0,
    A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Enter = 40, Escape, Backspace, Tab, Space,
    F1 = 58, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Insert = 73, Home, PageUp, Delete, End, PageDown, Right, Left, Down, Up,
    KeypadEnter = 88,
    LeftCtrl = 224, LeftShift, LeftAlt, RightCtrl = 228, RightShift, RightAlt,
};

/// The face buttons are named by where they lie, since their labels differ from pad to pad.
enum class EGamepadButton : std::uint8_t {
    South, East, West, North, Select, Home, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
    Up, Down, Left, Right,
};
// clang-format on

enum class EMouseButton : std::uint8_t { Left, Middle, Right };

/// Which modifier keys are held, on either side of the keyboard.
struct Modifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

}  // namespace velmora::inline engine
