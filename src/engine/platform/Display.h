#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Service.h"
#include "engine/platform/Sdl.h"
#include "engine/platform/X11.h"

namespace velmora::inline engine {

/// Stored settings hold these by number.
enum class EWindowMode { ExclusiveFullScreen, FullScreenWindow, MaximisedWindow, Windowed };

/// The sides of a window's frame, in the system's units.
struct WindowFrame {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;

    bool operator==(const WindowFrame&) const = default;
};

/// The largest window of the shape asked, and no larger, that fits with its frame into the area, centred there. An
/// empty area, which a display without a screen has, leaves the size as asked.
WindowArea FitWindow(Vec2i asked, const WindowArea& area, const WindowFrame& frame);

/// The game's window, the pace of its frames and the system's pointer over it. Screen positions are in pixels from the
/// window's lower left corner.
class Display : public Service<Display> {
public:
    /// Throws when there is no display. The window stays hidden until something is drawn. It is made smaller, to the
    /// same shape, where the screen has no room for that size.
    Display(const std::string& title, Vec2i size);

    /// In pixels.
    static Vec2i Size() { return Get()._size; }
    static float Aspect() { return static_cast<float>(Size().x) / static_cast<float>(Size().y); }
    /// Minimised, or hidden once it has been shown: nothing of it is seen, and nothing need be drawn.
    static bool IsOutOfSight();
    static void SetIcon(const Pixels& icon);

    /// The size of each mode that the display offers, smallest first: one offered at several refresh rates comes once
    /// for each. Then a window's own size, when it is none of them. Never empty.
    static std::vector<Vec2i> Resolutions();
    /// The size in the units of `Resolutions`, which on a dense display are larger than pixels.
    static Vec2i Resolution() { return Get()._resolution; }
    /// The size of the desktop on which the window is, as the system has it; empty where there is no screen.
    static Vec2i DesktopResolution();
    /// The mode that the window is really in.
    static EWindowMode WindowMode();
    /// A full-screen or maximised window takes its size from the desktop, and a window that would not fit on the
    /// screen is made smaller, to the same shape. Where the system offers no such mode, the game makes the window
    /// cover the screen, or the room that it leaves to windows, itself; where it has no screen to cover, the window
    /// stays a window of that size. What the system grants may come a few frames later.
    static void SetResolution(Vec2i resolution, EWindowMode mode);
    /// Raised on the frame after the window's size or mode has changed, once what the system grants has come.
    static Event<>& OnWindowChanged() { return Get()._onWindowChanged; }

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
    /// Takes note of what the player and the system have done to the window, once a frame.
    void RefreshSize();
    /// Out of sight, until an event or the next of a few frames a second.
    void WaitForNextFrame();

private:
    /// Keeps SDL's video running for as long as the members after it exist.
    struct VideoSystem {
        VideoSystem();
        ~VideoSystem();
    };

    /// What the game has asked of the system, until it has seen what it got.
    struct Request {
        EWindowMode mode = EWindowMode::Windowed;
        /// Whether a window manager is to answer; otherwise everything was done at once.
        bool awaitsSystem = false;
        /// From the first frame on which the window is shown.
        std::optional<std::chrono::steady_clock::time_point> deadline;
        WindowArea lastArea;
        std::optional<WindowFrame> lastFrame;
        std::chrono::steady_clock::time_point stableSince;
    };

    /// Whether the system makes windows full screen and maximised, rather than the game.
    bool OffersWindowStates() const;
    WindowArea UsableArea() const;
    WindowArea DesktopArea() const;
    /// Nothing while the system has not said.
    std::optional<WindowFrame> Frame() const;
    /// What the system has really done: the X server may know better than SDL.
    WindowArea RealArea() const;
    bool IsShown() const;
    /// Where the system does not offer the mode, or has not granted it.
    void StandIn(EWindowMode mode);
    void EndStandIn();
    /// Moves a window that is not full screen back inside the room for windows, smaller where it must be.
    void KeepFrameOnScreen();
    void Settle();
    void ReadSize();

    VideoSystem _video;
    SdlPointer<SDL_Window> _window;
    SdlPointer<SDL_Cursor> _pointerImage;
    Vec2i _size;
    Vec2i _resolution;
    /// The mode that the game gives the window itself.
    std::optional<EWindowMode> _standIn;
    std::optional<Request> _request;
    /// The frame that the window had when the system last said, which a borderless window lacks.
    WindowFrame _lastFrame;
    Vec2i _announcedResolution;
    EWindowMode _announcedMode = EWindowMode::Windowed;
    Event<> _onWindowChanged;
    bool _vsync = true;
    int _frameRateCap = 0;
    std::chrono::steady_clock::time_point _nextFrame;
    bool _wasShown = false;
};

}  // namespace velmora::inline engine
