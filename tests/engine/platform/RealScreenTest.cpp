#include <csignal>
#include <cstdlib>
#include <thread>

#include <SDL.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/Display.h"
#include "engine/platform/X11.h"

extern char** environ;

/// SDL's video on X starts the system's message bus library, which keeps a buffer for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

namespace velmora {
namespace {

using namespace std::chrono_literals;

/// A program of the system, running until this goes.
class Program {
public:
    explicit Program(std::vector<std::string> arguments, const posix_spawn_file_actions_t* files = nullptr) {
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        if (posix_spawnp(&_pid, argv[0], files, nullptr, argv.data(), environ) != 0) _pid = 0;
    }
    ~Program() {
        if (_pid <= 0) return;
        kill(_pid, SIGTERM);
        waitpid(_pid, nullptr, 0);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool IsRunning() const { return _pid > 0 && waitpid(_pid, nullptr, WNOHANG) == 0; }

private:
    pid_t _pid = 0;
};

bool IsInstalled(const std::string& program) {
    return std::system(fmt::format("command -v {} >/dev/null", program).c_str()) == 0;
}

/// A screen of that size under a virtual X server, with a window manager or without, and the game's window on it.
class RealScreen : public testing::Test {
protected:
    void Open(Vec2i screen, bool withWindowManager) {
        StartScreen(screen, withWindowManager);
        if (HasFatalFailure() || IsSkipped()) return;
        OpenGame();
    }

    void StartScreen(Vec2i screen, bool withWindowManager) {
        if (!IsInstalled("Xvfb") || (withWindowManager && !IsInstalled("openbox"))) {
            GTEST_SKIP() << "This needs Xvfb and openbox";
        }
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addclose(&files, pipeEnds[0]);
        _server.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(pipeEnds[1]), "-nolisten", "tcp",
                                                 "-screen", "0", fmt::format("{}x{}x24", screen.x, screen.y)},
                        &files);
        posix_spawn_file_actions_destroy(&files);
        close(pipeEnds[1]);
        // The server writes its display's number once it takes connections.
        std::string number;
        char digit = 0;
        while (read(pipeEnds[0], &digit, 1) == 1 && digit != '\n') number += digit;
        close(pipeEnds[0]);
        ASSERT_FALSE(number.empty()) << "Xvfb did not start";
        setenv("DISPLAY", (":" + number).c_str(), true);
        setenv("SDL_VIDEODRIVER", "x11", true);
        if (withWindowManager) {
            _windowManager.emplace(std::vector<std::string>{"openbox"});
            // It says where windows may go once it has started.
            ASSERT_TRUE(WaitFor([] { return std::system("xprop -root _NET_WORKAREA 2>/dev/null | grep -q =") == 0; }));
        }
    }

    void OpenGame() {
        _display.emplace("Test", Vec2i(1280, 720));
        SDL_ShowWindow(_display->Window());
        Settle();
    }

    void TearDown() override {
        _display.reset();
        _windowManager.reset();
        _server.reset();
        unsetenv("DISPLAY");
    }

    static bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit = 5s) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(10ms);
        }
        return true;
    }

    /// Runs frames until the window has what the system grants.
    void Settle() {
        changed = false;
        Display::OnWindowChanged().Subscribe(&NoteChange);
        EXPECT_TRUE(WaitFor([&] {
            SDL_PumpEvents();
            _display->RefreshSize();
            return changed;
        }));
        Display::OnWindowChanged().Unsubscribe(&NoteChange);
    }

    /// Where the X server has the window: what is seen, whatever SDL believes.
    WindowArea Seen() const { return *x11::AreaOf(_display->Window()); }

    void Ask(Vec2i resolution, EWindowMode mode) {
        Display::SetResolution(resolution, mode);
        Settle();
    }

    /// The game draws for the window that is seen.
    void ExpectSeen(const WindowArea& area, EWindowMode mode) const {
        EXPECT_EQ(Seen(), area);
        EXPECT_EQ(Display::Size(), area.size);
        EXPECT_EQ(Display::WindowMode(), mode);
    }

    static void NoteChange() { changed = true; }

    static inline bool changed = false;
    std::optional<Program> _server;
    std::optional<Program> _windowManager;
    std::optional<Display> _display;
};

TEST_F(RealScreen, WithoutAWindowManagerTheWindowFitsAndEveryModeCoversWhatItShould) {
    Open({1024, 768}, false);
    if (HasFatalFailure() || IsSkipped()) return;
    ExpectSeen({{0, 96}, {1024, 576}}, EWindowMode::Windowed);
    for (const EWindowMode mode : {EWindowMode::FullScreenWindow, EWindowMode::ExclusiveFullScreen}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Ask({1280, 720}, mode);
        ExpectSeen({{0, 0}, {1024, 768}}, mode);
        Ask({800, 600}, EWindowMode::Windowed);
        ExpectSeen({{112, 84}, {800, 600}}, EWindowMode::Windowed);
    }
    Ask({800, 600}, EWindowMode::MaximisedWindow);
    ExpectSeen({{0, 0}, {1024, 768}}, EWindowMode::MaximisedWindow);
}

/// A connection to the X server, closed when this goes.
using XConnection = std::unique_ptr<::Display, decltype(&XCloseDisplay)>;

/// What a window manager that was killed leaves on the root window: the name of its own window, which is gone. The
/// connection that made the window stays open, as the server would hand the window's id to the next one that opens.
XConnection LeaveNameOfAGoneManager() {
    XConnection connection(XOpenDisplay(nullptr), &XCloseDisplay);
    if (!connection) return connection;
    ::Display* display = connection.get();
    const ::Window root = DefaultRootWindow(display);
    ::Window gone = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    XChangeProperty(display, root, check, XA_WINDOW, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&gone), 1);
    XDestroyWindow(display, gone);
    XSync(display, False);
    return connection;
}

TEST_F(RealScreen, AWindowManagerThatIsGoneCountsAsNone) {
    StartScreen({1024, 768}, false);
    if (HasFatalFailure() || IsSkipped()) return;
    const XConnection left = LeaveNameOfAGoneManager();
    ASSERT_TRUE(left);
    OpenGame();
    ExpectSeen({{0, 96}, {1024, 576}}, EWindowMode::Windowed);
    Ask({1024, 768}, EWindowMode::FullScreenWindow);
    ExpectSeen({{0, 0}, {1024, 768}}, EWindowMode::FullScreenWindow);
}

TEST_F(RealScreen, UnderAWindowManagerTheFramedWindowStaysOnTheScreen) {
    Open({1024, 768}, true);
    if (HasFatalFailure() || IsSkipped()) return;
    const auto isFrameOnScreen = [&] {
        const WindowArea seen = Seen();
        int top = 0, left = 0, bottom = 0, right = 0;
        SDL_GetWindowBordersSize(_display->Window(), &top, &left, &bottom, &right);
        return top > 0 && seen.position.x - left >= 0 && seen.position.y - top >= 0 &&
               seen.position.x + seen.size.x + right <= 1024 && seen.position.y + seen.size.y + bottom <= 768;
    };
    EXPECT_TRUE(isFrameOnScreen());
    EXPECT_EQ(Display::Size(), Seen().size);
    Ask({1024, 768}, EWindowMode::FullScreenWindow);
    ExpectSeen({{0, 0}, {1024, 768}}, EWindowMode::FullScreenWindow);
    Ask({1024, 768}, EWindowMode::Windowed);
    EXPECT_TRUE(isFrameOnScreen());
    EXPECT_EQ(Display::Size(), Seen().size);
    EXPECT_EQ(Display::WindowMode(), EWindowMode::Windowed);
}

}  // namespace
}  // namespace velmora
