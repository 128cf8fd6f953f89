#pragma once

#include <cstdint>

namespace velmora {

/// Decides which action maps are live.
enum class EInputMode : std::uint8_t { Invalid, Menu, Architect, Gameplay, Paused };

enum class EControlScheme { None, Gamepad, KeyboardAndMouse };

enum class ECameraMoveState {
    ActivePointer,
    ActiveButton,
    ActiveTouch,
    Inactive,
    Locked,
    /// A scripted move owns the camera.
    Introduction
};

enum class EZoomState { Inactive, Pointer, Touch };

}  // namespace velmora
