#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Service.h"
#include "engine/platform/Sdl.h"

namespace velmora::inline engine {

/// Stored settings hold these by number.
enum class EWindowMode { ExclusiveFullScreen, FullScreenWindow, MaximisedWindow, Windowed };

/// The game's window, the pace of its frames and the system's pointer over it. Screen positions are in pixels from the
/// window's lower left corner.
class Display : public Service<Display> {
public:
    /// Throws when there is no display. The window stays hidden until something is drawn.
    Display(const std::string& title, Vec2i size);

    /// In pixels.
    static Vec2i Size() { return Get()._size; }
    static float Aspect() { return static_cast<float>(Size().x) / static_cast<float>(Size().y); }
    /// Minimised, or hidden once it has been shown: nothing of it is seen, and nothing need be drawn.
    static bool IsOutOfSight();
    static void SetIcon(const Pixels& icon);

    /// The size of each mode that the display offers, smallest first: one offered at several refresh rates comes once
    /// for each. Never empty.
    static std::vector<Vec2i> Resolutions();
    /// The size in the units of `Resolutions`, which on a dense display are larger than pixels.
    static Vec2i Resolution() { return Get()._resolution; }
    static EWindowMode WindowMode();
    /// A full-screen or maximised window takes its size from the desktop.
    static void SetResolution(Vec2i resolution, EWindowMode mode);

    static bool IsVsyncOn() { return Get()._vsync; }
    static void SetVsync(bool on) { Get()._vsync = on; }
    /// Frames a second at most; 0 leaves the pace to the display.
    static int FrameRateCap() { return Get()._frameRateCap; }
    static void SetFrameRateCap(int framesPerSecond) { Get()._frameRateCap = framesPerSecond; }
    static bool IsScreenSleepAllowed();
    static void SetScreenSleepAllowed(bool allowed);

    /// The hot spot is in the picture's pixels, from its top left.
    static void SetPointerImage(const Pixels& image, Vec2i hotSpot);
    static void ResetPointerImage() { Get()._pointerImage.reset(); }
    static bool IsPointerVisible();
    static void SetPointerVisible(bool visible);
    /// The game calls `Devices::WarpMouse`, which keeps this from counting as a move by the player.
    static void WarpPointer(Vec2 screenPosition);

    /// Between the coordinates of the system's pointer events and screen positions.
    static Vec2 WindowToScreen(Vec2 windowPosition);
    static Vec2 ScreenToWindow(Vec2 screenPosition);

    SDL_Window* Window() const { return _window.get(); }
    /// Takes note of what the player has done to the window.
    void RefreshSize();
    /// Out of sight, until an event or the next of a few frames a second.
    void WaitForNextFrame();

private:
    /// Keeps SDL's video running for as long as the members after it exist.
    struct VideoSystem {
        VideoSystem();
        ~VideoSystem();
    };

    VideoSystem _video;
    SdlPointer<SDL_Window> _window;
    SdlPointer<SDL_Cursor> _pointerImage;
    Vec2i _size;
    Vec2i _resolution;
    bool _vsync = true;
    int _frameRateCap = 0;
    std::chrono::steady_clock::time_point _nextFrame;
    bool _wasShown = false;
};

}  // namespace velmora::inline engine
