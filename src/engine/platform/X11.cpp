#include "engine/platform/X11.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>

namespace velmora::inline engine::x11 {
namespace {

struct Handles {
    ::Display* display = nullptr;
    ::Window window = 0;
};

std::optional<Handles> HandlesOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    return Handles{info.info.x11.display, info.info.x11.window};
}

/// While it lives, an error that the server answers a request with fails that request alone. Xlib's own handler, which
/// SDL hands errors on to, ends the process, and a window named by another program may be gone by the time it is asked
/// about.
class QuietErrors {
public:
    explicit QuietErrors(::Display* display) : _display(display) {
        // Errors of requests sent before go where they would have gone.
        XSync(_display, False);
        _previous = XSetErrorHandler(&Ignore);
    }
    ~QuietErrors() {
        XSync(_display, False);
        XSetErrorHandler(_previous);
    }
    QuietErrors(const QuietErrors&) = delete;
    QuietErrors& operator=(const QuietErrors&) = delete;

private:
    static int Ignore(::Display*, XErrorEvent*) { return 0; }

    ::Display* _display;
    XErrorHandler _previous = nullptr;
};

/// The window that a property of `owner` names, if it is one. Nothing when `owner` is no window.
std::optional<::Window> WindowProperty(::Display* display, ::Window owner, Atom property) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    const int status =
        XGetWindowProperty(display, owner, property, 0, 1, False, XA_WINDOW, &type, &format, &count, &remaining, &data);
    std::optional<::Window> named;
    if (status == Success && type == XA_WINDOW && format == 32 && count == 1) {
        named = *reinterpret_cast<::Window*>(data);
    }
    if (data) XFree(data);
    return named;
}

}  // namespace

bool HasWindowManager(SDL_Window* window) {
    const std::optional<Handles> handles = HandlesOf(window);
    if (!handles) return false;
    ::Display* display = handles->display;
    // A manager names a window of its own on the root window, and that window names itself in turn. A name left
    // behind by one that has ended names no window, which the server answers with an error, or a window of another.
    const QuietErrors quiet(display);
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    const std::optional<::Window> own = WindowProperty(display, DefaultRootWindow(display), check);
    return own && WindowProperty(display, *own, check) == own;
}

std::optional<WindowArea> AreaOf(SDL_Window* window) {
    const std::optional<Handles> handles = HandlesOf(window);
    if (!handles) return std::nullopt;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(handles->display, handles->window, &attributes)) return std::nullopt;
    int x = 0;
    int y = 0;
    ::Window child = 0;
    XTranslateCoordinates(handles->display, handles->window, attributes.root, 0, 0, &x, &y, &child);
    return WindowArea{{x, y}, {attributes.width, attributes.height}};
}

}  // namespace velmora::inline engine::x11
