#pragma once

#include <optional>

#include "engine/base/Math.h"

struct SDL_Window;

namespace velmora::inline engine {

/// A window's place on the screen, in the system's units, from the screen's top left corner.
struct WindowArea {
    Vec2i position{};
    Vec2i size{};

    bool operator==(const WindowArea&) const = default;
};

/// What the X server itself knows of a window. SDL takes a request for full screen as granted at once, and on X only a
/// window manager grants it.
namespace x11 {

/// Whether a window manager that keeps the desktop's conventions looks after the window's states. Without one, the
/// window is wherever and however large the game puts it, and nothing makes it full screen or maximised.
bool HasWindowManager(SDL_Window* window);
/// Nothing when the window is not on X.
std::optional<WindowArea> AreaOf(SDL_Window* window);

}  // namespace x11

}  // namespace velmora::inline engine
