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

/// SDL falls back on drivers that show nothing, where a player would wait for ever.
bool IsInvisibleByAccident() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    return (driver == "offscreen" || driver == "dummy") && (!requested || !*requested);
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

Display::Display(const std::string& title, Vec2i size)
    : _window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)) {
    if (!_window) ThrowSdlError("The window could not be opened");
    const Vec2i smallest = glm::min(size, SMALLEST_WINDOW);
    SDL_SetWindowMinimumSize(Window(), smallest.x, smallest.y);
    RefreshSize();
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
    return sizes;
}

EWindowMode Display::WindowMode() {
    const Uint32 flags = SDL_GetWindowFlags(Get().Window());
    if ((flags & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP) return EWindowMode::FullScreenWindow;
    if (flags & SDL_WINDOW_FULLSCREEN) return EWindowMode::ExclusiveFullScreen;
    return flags & SDL_WINDOW_MAXIMIZED ? EWindowMode::MaximisedWindow : EWindowMode::Windowed;
}

void Display::SetResolution(Vec2i resolution, EWindowMode mode) {
    if (resolution == Resolution() && mode == WindowMode()) return;
    SDL_Window* window = Get().Window();
    SDL_SetWindowFullscreen(window, 0);
    SDL_RestoreWindow(window);
    // Exclusive full screen takes the display mode that is closest to the window's size.
    SDL_SetWindowSize(window, resolution.x, resolution.y);
    const int centred = SDL_WINDOWPOS_CENTERED_DISPLAY(std::max(SDL_GetWindowDisplayIndex(window), 0));
    SDL_SetWindowPosition(window, centred, centred);

    if (mode == EWindowMode::MaximisedWindow) {
        SDL_MaximizeWindow(window);
    } else if (mode != EWindowMode::Windowed) {
        const Uint32 flags =
            mode == EWindowMode::FullScreenWindow ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_FULLSCREEN;
        if (SDL_SetWindowFullscreen(window, flags) != 0) LogWarning("Full screen is not available: {}", SDL_GetError());
    }
    Get().RefreshSize();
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
