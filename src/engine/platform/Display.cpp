#include "engine/platform/Display.h"

#include <thread>

#include <SDL.h>

#include "engine/base/Console.h"

namespace velmora::inline engine {
namespace {

constexpr Vec2i SMALLEST_WINDOW{640, 360};
constexpr Vec2i COMMON_RESOLUTIONS[] = {{1024, 768}, {1280, 720}, {1600, 900}, {1920, 1080}, {2560, 1440}};

/// Out of sight, the game still keeps time and hears from the backend, this often.
constexpr int OUT_OF_SIGHT_FRAME_RATE = 10;
// Some drivers ignore the request to wait for the display.
constexpr int HIGHEST_FRAME_RATE = 250;

/// How long the system may take to grant a mode that it offers.
constexpr std::chrono::milliseconds SETTLING_TIME{1500};
/// How long a window must keep its place and frame to be taken as settled.
constexpr std::chrono::milliseconds STABLE_TIME{200};

WindowArea AreaOf(const SDL_Rect& rect) {
    return {{rect.x, rect.y}, {rect.w, rect.h}};
}

bool IsDriver(std::string_view name) {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && driver == name;
}

/// Drivers that draw into memory make up a screen that nothing shows, and that does not bound the window.
bool HasScreen() {
    return !IsDriver("offscreen") && !IsDriver("dummy");
}

/// The room that the desktop leaves to windows on that display; empty where there is no screen.
WindowArea UsableBounds(int display) {
    SDL_Rect bounds{};
    if (!HasScreen() || SDL_GetDisplayUsableBounds(display, &bounds) != 0) return {};
    return AreaOf(bounds);
}

/// SDL falls back on drivers that show nothing, where a player would wait for ever.
bool IsInvisibleByAccident() {
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    return !HasScreen() && (!requested || !*requested);
}

}  // namespace

Display::VideoSystem::VideoSystem() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError("There is no display to open a window on");
    if (!IsInvisibleByAccident()) return;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("There is no display to open a window on: check DISPLAY or WAYLAND_DISPLAY");
}

Display::VideoSystem::~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

WindowArea FitWindow(Vec2i asked, const WindowArea& area, const WindowFrame& frame) {
    asked = glm::max(asked, 1);
    if (area.size.x <= 0 || area.size.y <= 0) return {area.position, asked};
    const Vec2i frameSize(frame.left + frame.right, frame.top + frame.bottom);
    const Vec2i room = glm::max(area.size - frameSize, 1);
    // In whole numbers, so that the side that limits the window fills the room exactly.
    const auto along = [&](int side, int length, int towards) {
        return static_cast<int>(std::max<std::int64_t>(1, std::int64_t(length) * towards / side));
    };
    Vec2i size = asked;
    if (size.x > room.x) size = {room.x, along(asked.x, asked.y, room.x)};
    if (size.y > room.y) size = {along(asked.y, asked.x, room.y), room.y};
    return {area.position + glm::max(area.size - size - frameSize, 0) / 2 + Vec2i(frame.left, frame.top), size};
}

Display::Display(const std::string& title, Vec2i size) {
    // The frame is not known before the window is shown; the first frames move the window in if it must.
    const WindowArea usable = UsableBounds(0);
    const WindowArea placed = FitWindow(size, usable, {});
    const bool isPlaced = usable.size != Vec2i();
    _window.reset(SDL_CreateWindow(title.c_str(), isPlaced ? placed.position.x : SDL_WINDOWPOS_CENTERED,
                                   isPlaced ? placed.position.y : SDL_WINDOWPOS_CENTERED, placed.size.x, placed.size.y,
                                   SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!_window) ThrowSdlError("The window could not be opened");
    const Vec2i smallest = glm::min(placed.size, SMALLEST_WINDOW);
    SDL_SetWindowMinimumSize(Window(), smallest.x, smallest.y);
    _request = Request{.mode = EWindowMode::Windowed, .awaitsSystem = OffersWindowStates()};
    ReadSize();
    _announcedResolution = _resolution;
}

bool Display::IsOutOfSight() {
    Display& display = Get();
    const Uint32 flags = SDL_GetWindowFlags(display.Window());
    // It is hidden from its creation until the first frame is drawn.
    display._wasShown = display._wasShown || flags & SDL_WINDOW_SHOWN;
    return flags & SDL_WINDOW_MINIMIZED || (flags & SDL_WINDOW_HIDDEN && display._wasShown);
}

void Display::SetIcon(const Pixels& icon) {
    SDL_SetWindowIcon(Get().Window(), SurfaceOver(icon).get());
}

std::vector<Vec2i> Display::Resolutions() {
    const int display = SDL_GetWindowDisplayIndex(Get().Window());
    std::vector<Vec2i> sizes;
    for (int index = SDL_GetNumDisplayModes(display) - 1; index >= 0; --index) {
        SDL_DisplayMode mode{};
        SDL_GetDisplayMode(display, index, &mode);
        const Vec2i size(mode.w, mode.h);
        const bool isUsable = size.x >= SMALLEST_WINDOW.x && size.y >= SMALLEST_WINDOW.y;
        if (isUsable) sizes.push_back(size);
    }
    if (sizes.empty()) sizes.assign(std::begin(COMMON_RESOLUTIONS), std::end(COMMON_RESOLUTIONS));
    // A window may have any size, and the one that it has is one that the display offers.
    if (WindowMode() == EWindowMode::Windowed && std::ranges::find(sizes, Resolution()) == sizes.end()) {
        sizes.push_back(Resolution());
    }
    return sizes;
}

Vec2i Display::DesktopResolution() {
    return Get().DesktopArea().size;
}

EWindowMode Display::WindowMode() {
    if (Get()._standIn) return *Get()._standIn;
    const Uint32 flags = SDL_GetWindowFlags(Get().Window());
    if ((flags & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP) return EWindowMode::FullScreenWindow;
    if (flags & SDL_WINDOW_FULLSCREEN) return EWindowMode::ExclusiveFullScreen;
    return flags & SDL_WINDOW_MAXIMIZED ? EWindowMode::MaximisedWindow : EWindowMode::Windowed;
}

void Display::SetResolution(Vec2i resolution, EWindowMode mode) {
    if (resolution == Resolution() && mode == WindowMode()) return;
    Display& display = Get();
    SDL_Window* window = display.Window();
    // A full-screen window has no frame, but the window that it was had one, and will have it again.
    const WindowFrame frame =
        WindowMode() == EWindowMode::Windowed ? display.Frame().value_or(display._lastFrame) : display._lastFrame;
    display.EndStandIn();
    SDL_SetWindowFullscreen(window, 0);
    SDL_RestoreWindow(window);
    const WindowArea usable = display.UsableArea();
    const WindowArea placed = FitWindow(resolution, usable, frame);
    SDL_SetWindowSize(window, placed.size.x, placed.size.y);
    const int centred = SDL_WINDOWPOS_CENTERED_DISPLAY(std::max(SDL_GetWindowDisplayIndex(window), 0));
    const bool isPlaced = usable.size != Vec2i();
    SDL_SetWindowPosition(window, isPlaced ? placed.position.x : centred, isPlaced ? placed.position.y : centred);

    const bool isOffered = display.OffersWindowStates();
    if (mode != EWindowMode::Windowed && !isOffered) {
        display.StandIn(mode);
    } else if (mode == EWindowMode::MaximisedWindow) {
        SDL_MaximizeWindow(window);
    } else if (mode != EWindowMode::Windowed) {
        if (mode == EWindowMode::ExclusiveFullScreen) {
            // The display mode nearest to the size asked, rather than to the window that fits on the screen.
            SDL_DisplayMode wanted{.w = resolution.x, .h = resolution.y};
            SDL_DisplayMode closest{};
            if (SDL_GetClosestDisplayMode(std::max(SDL_GetWindowDisplayIndex(window), 0), &wanted, &closest)) {
                SDL_SetWindowDisplayMode(window, &closest);
            }
        }
        const Uint32 flags =
            mode == EWindowMode::FullScreenWindow ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_FULLSCREEN;
        if (SDL_SetWindowFullscreen(window, flags) != 0) {
            LogWarning("Full screen is not available: {}", SDL_GetError());
            display.StandIn(mode);
        }
    }
    display._request = Request{.mode = mode, .awaitsSystem = isOffered && !display._standIn};
    display.ReadSize();
}

bool Display::OffersWindowStates() const {
    if (!HasScreen()) return false;
    return !IsDriver("x11") || x11::HasWindowManager(Window());
}

WindowArea Display::UsableArea() const {
    return UsableBounds(std::max(SDL_GetWindowDisplayIndex(Window()), 0));
}

WindowArea Display::DesktopArea() const {
    SDL_Rect bounds{};
    if (!HasScreen() || SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(Window()), 0), &bounds) != 0) return {};
    return AreaOf(bounds);
}

std::optional<WindowFrame> Display::Frame() const {
    WindowFrame frame;
    if (SDL_GetWindowBordersSize(Window(), &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) return {};
    return frame;
}

WindowArea Display::RealArea() const {
    if (const std::optional<WindowArea> area = x11::AreaOf(Window())) return *area;
    WindowArea area;
    SDL_GetWindowPosition(Window(), &area.position.x, &area.position.y);
    SDL_GetWindowSize(Window(), &area.size.x, &area.size.y);
    return area;
}

bool Display::IsShown() const {
    return SDL_GetWindowFlags(Window()) & SDL_WINDOW_SHOWN;
}

void Display::StandIn(EWindowMode mode) {
    const bool isMaximised = mode == EWindowMode::MaximisedWindow;
    const WindowArea area = isMaximised ? UsableArea() : DesktopArea();
    // With nothing to cover, the window stays a window.
    if (area.size.x <= 0 || area.size.y <= 0) return;
    const WindowFrame frame = isMaximised ? Frame().value_or(WindowFrame{}) : WindowFrame{};
    if (!isMaximised) SDL_SetWindowBordered(Window(), SDL_FALSE);
    const Vec2i size = glm::max(area.size - Vec2i(frame.left + frame.right, frame.top + frame.bottom), 1);
    SDL_SetWindowPosition(Window(), area.position.x + frame.left, area.position.y + frame.top);
    SDL_SetWindowSize(Window(), size.x, size.y);
    _standIn = mode;
}

void Display::EndStandIn() {
    if (!std::exchange(_standIn, std::nullopt)) return;
    SDL_SetWindowBordered(Window(), SDL_TRUE);
}

void Display::KeepFrameOnScreen() {
    if (WindowMode() != EWindowMode::Windowed) return;
    const std::optional<WindowFrame> frame = Frame();
    if (frame) _lastFrame = *frame;
    const WindowArea usable = UsableArea();
    if (usable.size == Vec2i()) return;
    const WindowFrame sides = frame.value_or(WindowFrame{});
    const WindowArea real = RealArea();
    const Vec2i start = real.position - Vec2i(sides.left, sides.top);
    const Vec2i end = real.position + real.size + Vec2i(sides.right, sides.bottom);
    const bool isInside = glm::all(glm::greaterThanEqual(start, usable.position)) &&
                          glm::all(glm::lessThanEqual(end, usable.position + usable.size));
    if (isInside) return;
    const WindowArea placed = FitWindow(real.size, usable, sides);
    SDL_SetWindowSize(Window(), placed.size.x, placed.size.y);
    SDL_SetWindowPosition(Window(), placed.position.x, placed.position.y);
}

void Display::Settle() {
    Request& request = *_request;
    if (request.awaitsSystem) {
        // The system looks after a window only once it is shown.
        if (!IsShown()) return;
        using Clock = std::chrono::steady_clock;
        const Clock::time_point now = Clock::now();
        if (!request.deadline) request.deadline = now + SETTLING_TIME;
        const bool isLate = now >= *request.deadline;
        const WindowArea real = RealArea();
        const std::optional<WindowFrame> frame = Frame();
        // A window manager may place a window, and then frame it, and then move it again.
        if (real != request.lastArea || !frame || frame != request.lastFrame) request.stableSince = now;
        request.lastArea = real;
        request.lastFrame = frame;
        const bool isStable = now - request.stableSince >= STABLE_TIME;
        const bool isFullScreen =
            request.mode == EWindowMode::ExclusiveFullScreen || request.mode == EWindowMode::FullScreenWindow;
        if (isFullScreen && real != DesktopArea()) {
            if (!isLate) return;
            // SDL takes the size of the screen as the window's from the moment it asks, granted or not.
            SDL_SetWindowFullscreen(Window(), 0);
            SDL_SetWindowSize(Window(), real.size.x, real.size.y);
            LogWarning("The system did not make the window full screen");
            StandIn(request.mode);
        } else if (!isFullScreen && !isStable && !isLate) {
            return;
        }
    }
    KeepFrameOnScreen();
    _request.reset();
}

bool Display::IsScreenSleepAllowed() {
    return SDL_IsScreenSaverEnabled();
}

void Display::SetScreenSleepAllowed(bool allowed) {
    allowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

void Display::SetPointerImage(const Pixels& image, Vec2i hotSpot) {
    // A driver without coloured pointers keeps its own, which is no error.
    SdlPointer<SDL_Cursor> pointer(SDL_CreateColorCursor(SurfaceOver(image).get(), hotSpot.x, hotSpot.y));
    if (pointer) SDL_SetCursor(pointer.get());
    Get()._pointerImage = std::move(pointer);
}

bool Display::IsPointerVisible() {
    return SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE;
}

void Display::SetPointerVisible(bool visible) {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void Display::WarpPointer(Vec2 screenPosition) {
    const Vec2i position = glm::round(ScreenToWindow(screenPosition));
    SDL_WarpMouseInWindow(Get().Window(), position.x, position.y);
}

Vec2 Display::WindowToScreen(Vec2 windowPosition) {
    const Vec2 pixel = windowPosition * (Vec2(Size()) / Vec2(Resolution()));
    return {pixel.x, static_cast<float>(Size().y) - pixel.y};
}

Vec2 Display::ScreenToWindow(Vec2 screenPosition) {
    const Vec2 pixel(screenPosition.x, static_cast<float>(Size().y) - screenPosition.y);
    return pixel * (Vec2(Resolution()) / Vec2(Size()));
}

void Display::RefreshSize() {
    const bool wasSettling = _request.has_value();
    if (_request) Settle();
    ReadSize();
    if (_request) return;
    const EWindowMode mode = WindowMode();
    if (!wasSettling && _resolution == _announcedResolution && mode == _announcedMode) return;
    _announcedResolution = _resolution;
    _announcedMode = mode;
    _onWindowChanged.Raise();
}

void Display::ReadSize() {
    SDL_GetWindowSize(Window(), &_resolution.x, &_resolution.y);
    SDL_GetWindowSizeInPixels(Window(), &_size.x, &_size.y);
    _resolution = glm::max(_resolution, 1);
    _size = glm::max(_size, 1);
}

void Display::WaitForNextFrame() {
    using Clock = std::chrono::steady_clock;
    const bool isOutOfSight = IsOutOfSight();
    const int cap = _frameRateCap > 0 ? _frameRateCap : HIGHEST_FRAME_RATE;
    const auto period =
        std::chrono::nanoseconds(std::chrono::seconds(1)) / (isOutOfSight ? OUT_OF_SIGHT_FRAME_RATE : cap);
    const Clock::time_point now = Clock::now();
    _nextFrame = std::max(_nextFrame + period, now);
    if (!isOutOfSight) return std::this_thread::sleep_until(_nextFrame);

    // So that the window that is shown again is drawn at once.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(_nextFrame - now);
    if (SDL_WaitEventTimeout(nullptr, static_cast<int>(wait.count())) == 1) _nextFrame = Clock::now();
}

}  // namespace velmora::inline engine
