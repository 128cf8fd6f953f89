#include "engine/platform/Display.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

using DisplayTest = EngineTest;

int changes = 0;

void CountChange() {
    ++changes;
}

TEST(FitWindow, KeepsTheShapeAndTheFrameWithinTheRoomForWindows) {
    struct Case {
        Vec2i asked;
        WindowArea room;
        WindowFrame frame;
        WindowArea placed;
    };
    const Case cases[] = {
        // A screen of 4:3, with nothing around windows.
        {{1280, 720}, {{0, 0}, {1024, 768}}, {}, {{0, 96}, {1024, 576}}},
        // A wide screen whose windows have a title bar: the frame's bottom edge stays on the screen too.
        {{2560, 1080}, {{0, 0}, {2560, 1080}}, {20, 1, 5, 1}, {{30, 20}, {2500, 1055}}},
        // A panel along the top of the screen.
        {{1280, 720}, {{0, 30}, {1280, 690}}, {20, 1, 5, 1}, {{49, 50}, {1182, 665}}},
        // What fits stays as it is, in the middle.
        {{1280, 720}, {{0, 0}, {1920, 1080}}, {}, {{320, 180}, {1280, 720}}},
        // A second screen to the right of the first.
        {{800, 600}, {{1920, 0}, {1280, 1024}}, {}, {{2160, 212}, {800, 600}}},
        // Without a screen, there is nothing to fit into.
        {{1280, 720}, {}, {20, 1, 5, 1}, {{}, {1280, 720}}},
    };
    for (const Case& test : cases) {
        const WindowArea placed = FitWindow(test.asked, test.room, test.frame);
        EXPECT_EQ(placed.position, test.placed.position) << test.asked.x << " in " << test.room.size.x;
        EXPECT_EQ(placed.size, test.placed.size) << test.asked.x << " in " << test.room.size.x;
    }
}

TEST_F(DisplayTest, AModeThatTheSystemCannotGiveLeavesAWholeWindowAndSaysSo) {
    // This display has no screen to cover, and no window manager.
    changes = 0;
    Display::OnWindowChanged().Subscribe(&CountChange);
    for (const EWindowMode mode :
         {EWindowMode::FullScreenWindow, EWindowMode::ExclusiveFullScreen, EWindowMode::MaximisedWindow}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Display::SetResolution({1600, 900}, mode);
        EXPECT_EQ(Display::Size(), Vec2i(1600, 900));
        EXPECT_EQ(Display::WindowMode(), EWindowMode::Windowed);
        Step();
        EXPECT_EQ(changes, 1);
        Display::SetResolution({1280, 720}, EWindowMode::Windowed);
        Step();
        changes = 0;
    }
    EXPECT_EQ(Display::Size(), Vec2i(1280, 720));
}

TEST_F(DisplayTest, OffersTheWindowsOwnSizeAmongTheResolutions) {
    const std::vector<Vec2i> offered = Display::Resolutions();
    ASSERT_THAT(offered, testing::Contains(Vec2i(1280, 720)));
    Display::SetResolution({1100, 700}, EWindowMode::Windowed);
    Step();
    std::vector<Vec2i> expected = offered;
    expected.push_back({1100, 700});
    EXPECT_EQ(Display::Resolutions(), expected);
}

}  // namespace
}  // namespace velmora
