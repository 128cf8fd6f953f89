/*
 * Plays the menus of the whole game as a player does, by mouse, keys and gamepad, and checks
 * windows, saved options, the display and the pictures drawn. Play runs a single journey, while an
 * Installation carries its saved data from one run to the next, which shows what outlasts a
 * restart. The helpers Click and Press let SETTLE_SECONDS pass after the input, so that a window
 * has opened or closed before the next look. Where that wait would be in the way, a test calls
 * game.player itself.
 */
#include "core/audio/SoundManager.h"
#include "core/flow/PlaymodeChanger.h"
#include "core/storage/OptionKeys.h"
#include "core/storage/SaveData.h"
#include "engine/audio/AudioSource.h"
#include "engine/gui/controls/Dropdown.h"
#include "engine/gui/controls/Slider.h"
#include "engine/gui/events/GuiSelection.h"
#include "engine/gui/graphics/Mask.h"
#include "engine/gui/graphics/Text.h"
#include "engine/platform/Display.h"
#include "engine/scene/Scene.h"
#include "harness/Journey.h"
#include "harness/Screen.h"
#include "input/InputDefinitions.h"
#include "input/InputManager.h"
#include "ui/decorations/Scenery.h"
#include "ui/menu/Credits.h"
#include "ui/popups/UIPopUp.h"
#include "ui/settings/Options.h"
#include "ui/text/ReplaceInputStrings.h"
#include "ui/windows/UIWindow.h"

namespace velmora {

namespace {

using testing::HasSubstr;

constexpr float SETTLE_SECONDS = 0.4f;

template <class T>
T& The(std::string_view path) {
    return *Ref(Ref(Scene::Find(path))->GetComponent<T>());
}

std::string TopWindow() {
    // With no window open this gives an empty string, which the tests compare with to see that
    // everything has closed.
    return UIWindow::Top() ? UIWindow::Top()->Object().Name() : "";
}

void Click(Journey& game, std::string_view path) {
    game.player.Click(path);
    game.StepSeconds(SETTLE_SECONDS);
}

// The key is auto, so that both EKey and EGamepadButton fit.
void Press(Journey& game, auto key) {
    game.player.Press(key);
    game.StepSeconds(SETTLE_SECONDS);
}

TEST(Agreement, OpensOverABlockedMenuOnTheFirstStartOnly) {
    Installation machine;
    machine.Launch([](Journey& game) {
        game.WaitUntilLoaded();
        game.StepSeconds(SETTLE_SECONDS);
        ASSERT_EQ(TopWindow(), "Agreement");
        // Reach throws for a control that the pointer cannot get at, here because the agreement
        // lies over it.
        EXPECT_ANY_THROW(game.player.Reach("Settings"));
        game.Screenshot("window-agreement");
        Click(game, "Agree");
        game.Screenshot("main-menu");
    });
    // Read between the two launches: this entry is what the first leaves behind, and the second
    // then opens no window.
    EXPECT_THAT(machine.Read("Saves/data"), HasSubstr("TrueNoob;False"));
    machine.Launch([](Journey& game) {
        game.WaitUntilLoaded();
        game.StepSeconds(SETTLE_SECONDS);
        EXPECT_EQ(TopWindow(), "");
    });
}

TEST(MainMenu, KeepsItsButtonsWithinReachFromNarrowToWideScreens) {
    Play([](Journey& game) {
        Options::SetLanguage(1);
        // Only the first element names std::pair; the second takes its type from it.
        for (const auto& [size, name] : {std::pair(Vec2i(1024, 768), "narrow"), {Vec2i(1680, 720), "wide"}}) {
            Display::SetResolution(size, EWindowMode::Windowed);
            // Gives the layout two frames to take up the new size before bounds are read.
            game.Step(2);
            for (const char* button : {"Editor", "Campaign", "Online Maps", "Quit", "Settings", "Credits"}) {
                EXPECT_TRUE(Box({}, size).Contains(The<Rect>(button).ScreenBounds())) << button;
                EXPECT_NO_THROW(game.player.Reach(button)) << button;
            }
            game.player.MoveTo("Mill");
            game.StepSeconds(1);
            game.Screenshot(fmt::format("main-menu-{}", name));
        }
    });
}

TEST(Sounds, AButtonSoundsWhenThePointerComesAndASettingWhenItIsClicked) {
    Play([](Journey& game) {
        const Ref<AudioSource> source = SoundManager::UIEffectsSource();
        ASSERT_TRUE(source);
        // Tells whether an act starts a sound within one frame. It first waits for silence, or the
        // rest of an earlier sound would pass for the new one.
        const auto quietThenHeard = [&](const auto& act) {
            game.StepUntil([&] { return !source->IsPlaying(); });
            act();
            game.Step();
            return source->IsPlaying();
        };
        EXPECT_TRUE(quietThenHeard([&] { game.player.MoveTo("Credits"); }));
        Click(game, "Settings");
        // The pointer comes to the toggle beforehand, so that the sound of its coming has died
        // away and only the click can be heard.
        game.player.MoveTo("Tooltips/Toggle");
        EXPECT_TRUE(quietThenHeard([&] { game.player.Click("Tooltips/Toggle"); }));
        // Doing nothing must stay silent, which proves that the measurement can also say no.
        EXPECT_FALSE(quietThenHeard([] {}));
    });
}

TEST(Settings, VolumeAndLanguageChangeAtOnceAndOutlastARestart) {
    // Run right after the changes and again after a restart, so both must show the same state. At
    // 100 percent the volume reads 0, which is therefore full volume and not silence.
    const auto expectChanges = [](Journey& game) {
        EXPECT_EQ(The<Text>("Campaign/Label").Value(), "Campaña");
        Click(game, "Sound Tab");
        EXPECT_EQ(The<Text>("Music/Percentage").Value(), "100");
        EXPECT_NEAR(SoundManager::GetVolume(SoundManager::MusicVolume), 0, 0.01);
    };
    Installation machine;
    machine.Play([&](Journey& game) {
        Click(game, "Settings");
        game.Screenshot("window-settings");
        Choose(game, "Language/Dropdown", "Español");
        game.Screenshot("window-settings-spanish");
        Click(game, "Sound Tab");
        const Vec2 handle = game.player.Reach("Music/Handle");
        // The drag of 300 to the right is meant to reach the end of the slider, as the 100 percent
        // expected afterwards shows.
        game.player.Drag(handle, handle + Vec2(300, 0));
        expectChanges(game);
    });
    machine.Play([&](Journey& game) {
        Click(game, "Settings");
        expectChanges(game);
        // Clicked with the Sound tab open: Music returns to 50, while the language chosen earlier
        // stays at index 1.
        Click(game, "Reset");
        EXPECT_EQ(The<Text>("Music/Percentage").Value(), "50");
        EXPECT_EQ(SaveData::GetInt(EDropdownOptions::Language), 1);
    });
}

TEST(Settings, AResolutionTakesEffectOnlyWhenApplied) {
    static constexpr Vec2i BEFORE{1280, 720};
    const auto chooseFullHd = [](Journey& game) {
        Click(game, "Settings");
        Click(game, "Display Tab");
        Choose(game, "Resolution/Dropdown", "1920 x 1080");
    };
    Installation machine;
    // Three runs on one installation. The first discards its choice, the second finds the old size
    // and applies the new one, and the third must start with the size applied.
    machine.Play([&](Journey& game) {
        chooseFullHd(game);
        Click(game, "Cancel");
        game.Screenshot("window-pop-up");
        AnswerPopUp(game, "Discard");
        game.StepSeconds(SETTLE_SECONDS);
        EXPECT_EQ(TopWindow(), "");
        EXPECT_EQ(Display::Size(), BEFORE);
    });
    machine.Play([&](Journey& game) {
        EXPECT_EQ(Display::Size(), BEFORE);
        chooseFullHd(game);
        Click(game, "Apply");
        EXPECT_EQ(Display::Size(), Vec2i(1920, 1080));
        // After Apply nothing is left to discard, so Cancel closes the window without the question
        // that it asked in the first run.
        Click(game, "Cancel");
        EXPECT_EQ(TopWindow(), "");
    });
    machine.Play([](Journey&) { EXPECT_EQ(Display::Size(), Vec2i(1920, 1080)); });
}

TEST(Settings, AResolutionIndexCountsEveryModeOfTheDisplay) {
    using enum EWindowMode;
    // 1920 x 1080 is offered at two refresh rates: three modes, two sizes.
    static constexpr Vec2i MODES[] = {{1920, 1080}, {1920, 1080}, {1280, 720}};
    static constexpr Options::DisplaySettings NOW{{1600, 900}, Windowed};
    // A repeated size counts once: index 0 is 1920 x 1080 and index 1 is 1280 x 720. Index 2, one
    // past the sizes, stands for the size in use, and 3 is out of range. For the mode, 0 to 3 are
    // valid and 4 is not. In either place -1 keeps what is in use, so {-1, 2} stays at 1600 x 900
    // and only changes the mode.
    const struct {
        int resolution;
        int mode;
        std::optional<Options::DisplaySettings> asked;
    } cases[] = {
        {1, 0, {{{1280, 720}, ExclusiveFullScreen}}},
        {2, -1, NOW},
        {2, 1, {{{1600, 900}, FullScreenWindow}}},
        {-1, 3, NOW},
        {-1, 2, {{{1600, 900}, MaximisedWindow}}},
        {3, 0, std::nullopt},
        {0, 4, std::nullopt},
    };
    for (const auto& [resolution, mode, asked] : cases) {
        SCOPED_TRACE(testing::Message() << resolution << ", " << mode);
        EXPECT_EQ(Options::DisplayAskedFor(resolution, mode, MODES, NOW), asked);
    }
}

// The text of the option now chosen, which is what the player reads on the closed dropdown.
std::string Shown(std::string_view dropdown) {
    const Dropdown& shown = The<Dropdown>(dropdown);
    return shown.OptionText(shown.Value());
}

TEST(Settings, ShowTheWindowInUseAndKeepItWholeWhateverModeTheSystemRefuses) {
    // A window that is none of the display's sizes, as one that the system has made smaller, or that the player has
    // resized. This display has no screen to cover and no window manager, so it grants no mode but a window.
    static constexpr Vec2i IN_USE{1100, 700};
    Installation machine;
    machine.Play([](Journey& game) {
        Display::SetResolution(IN_USE, EWindowMode::Windowed);
        game.Step();
        Click(game, "Settings");
        Click(game, "Display Tab");
        EXPECT_EQ(Shown("Resolution/Dropdown"), "1100 x 700");
        EXPECT_EQ(Shown("Window Mode/Dropdown"), "Window");
        // After each refusal the window, both dropdowns and the buttons must be as before, so that
        // the next mode starts from the same state.
        for (const char* mode : {"Borderless window", "Full screen", "Maximised window"}) {
            SCOPED_TRACE(mode);
            Choose(game, "Window Mode/Dropdown", mode);
            Click(game, "Apply");
            EXPECT_EQ(Display::Size(), IN_USE);
            EXPECT_EQ(Display::WindowMode(), EWindowMode::Windowed);
            EXPECT_EQ(Shown("Window Mode/Dropdown"), "Window");
            EXPECT_EQ(Shown("Resolution/Dropdown"), "1100 x 700");
            for (const char* button : {"Apply", "Cancel"}) {
                EXPECT_TRUE(Box({}, IN_USE).Contains(The<Rect>(button).ScreenBounds())) << button;
            }
        }
        game.Screenshot("window-settings-mode-refused");
        // What is saved is the mode that the window really has, not the last one asked for.
        EXPECT_EQ(SaveData::GetInt(EDropdownOptions::WindowMode), static_cast<int>(EWindowMode::Windowed));
        Click(game, "Cancel");
        EXPECT_EQ(TopWindow(), "");
    });
    machine.Play([](Journey& game) {
        EXPECT_EQ(Display::WindowMode(), EWindowMode::Windowed);
        // The size of 1100 x 700 does not outlast the run; the next one starts at 1280 x 720.
        EXPECT_EQ(Display::Size(), Vec2i(1280, 720));
        Click(game, "Settings");
        Click(game, "Display Tab");
        EXPECT_EQ(Shown("Window Mode/Dropdown"), "Window");
        EXPECT_EQ(Shown("Resolution/Dropdown"), "1280 x 720");
    });
}

TEST(Tooltip, OfAButtonAtTheEdgeShowsWhollyOnScreenAfterAQuickReturn) {
    Play([](Journey& game) {
        const Vec2i size{1280, 720};
        Display::SetResolution(size, EWindowMode::Windowed);
        game.Step(2);
        for (const char* button : {"Corner/Quit", "Corner/Credits"}) {
            SCOPED_TRACE(button);
            const Vec2 point = game.player.Reach(button);
            // A visit of 0.1 s, a moment away and then a stay of 1.5 s: the visit cut short must
            // neither keep the tooltip from showing nor leave it misplaced.
            game.player.MoveTo(point);
            game.StepSeconds(0.1f);
            game.player.MoveTo(Vec2(640, 360));
            game.StepSeconds(0.1f);
            game.player.MoveTo(point);
            game.StepSeconds(1.5f);
            SceneObject* const tooltip = Scene::Find(std::string(button) + "/Tooltip");
            ASSERT_TRUE(tooltip && tooltip->IsActive());
            EXPECT_TRUE(Box({}, size).Contains(Rect::Of(*tooltip).ScreenBounds()));
            // Compares the text; two plain char pointers would be compared by address.
            if (button == std::string_view("Corner/Quit")) game.Screenshot("tooltip-at-the-edge");
            // Moves off for half a second, so that this tooltip has time to go before the next
            // button has its turn.
            game.player.MoveTo(Vec2(640, 360));
            game.StepSeconds(0.5f);
        }
    });
}

TEST(Settings, TooltipsCanBeSwitchedOffAndEverythingErased) {
    Installation machine;
    machine.Play([](Journey& game) {
        Click(game, "Settings");
        Click(game, "Tooltips/Toggle");
        Press(game, EKey::Escape);
        game.player.MoveTo("Credits");
        game.StepSeconds(SETTLE_SECONDS);
        // The tooltip must not be in the scene at all, not merely be hidden.
        EXPECT_FALSE(Scene::Find("Credits/Tooltip"));

        Click(game, "Settings");
        Click(game, "Reset All");
        // Not the Click helper, which would step the game on for 0.4 s after it has been told to
        // quit.
        game.player.Click("Erase");
        EXPECT_TRUE(Engine::Get().IsQuitting());
    });
    // Read once the run has ended, so anything that shutting down wrote back would be found here.
    EXPECT_THAT(machine.Read("Saves/data"), testing::Not(HasSubstr("TrueNoob")));
    EXPECT_THAT(machine.Read("Saves/data"), testing::Not(HasSubstr("Playtime")));
}

TEST(Settings, EscapeClosesAnOpenListBeforeTheWindow) {
    Play([](Journey& game) {
        Click(game, "Settings");
        Click(game, "Language/Dropdown");
        // The first Escape goes to the open list alone; the settings stay until the second.
        Press(game, EKey::Escape);
        EXPECT_FALSE(The<Dropdown>("Language/Dropdown").IsOpen());
        EXPECT_EQ(TopWindow(), "Settings Window");
        Press(game, EKey::Escape);
        EXPECT_EQ(TopWindow(), "");
    });
}

TEST(Pause, EscapeClosesOneWindowAtATimeAndTheMenuAsksFirst) {
    Play([](Journey& game) {
        // Tells whether the map's own click action is enabled, which must not be so while a window
        // is open.
        const auto mapTakesClicks = [] {
            return InputManager::Instance()->Definitions().Game.PointerClick.IsEnabled();
        };
        // Clicked without the settling time, as a load follows that has its own wait.
        game.player.Click("Editor");
        game.WaitUntilLoaded();
        Click(game, "Architect UI/Test Play");
        game.StepUntil([] { return PlaymodeChanger::IsIn(EGameState::ArchitectPlaymode); });
        game.StepSeconds(SETTLE_SECONDS);
        Press(game, EKey::Escape);
        game.Screenshot("window-pause");
        Click(game, "Pause/Settings");
        // While the settings lie over it, the pause window takes its buttons out of the scene;
        // Escape brings them back.
        EXPECT_FALSE(Scene::Find("Resume")->IsActive());
        Press(game, EKey::Escape);
        EXPECT_EQ(TopWindow(), "Pause");
        EXPECT_TRUE(Scene::Find("Resume")->IsActive());
        EXPECT_FALSE(mapTakesClicks());
        // This closes the last window, and only now does the map take clicks again.
        Press(game, EKey::Escape);
        EXPECT_EQ(TopWindow(), "");
        EXPECT_TRUE(mapTakesClicks());

        Press(game, EKey::Escape);
        Click(game, "Pause/Main Menu");
        AnswerPopUp(game, "Leave");
        game.StepSeconds(SETTLE_SECONDS);
        game.WaitUntilLoaded();
        // Back in the freshly loaded menu, a window must still open and close as it did before the
        // game.
        Click(game, "Settings");
        Press(game, EKey::Escape);
        EXPECT_EQ(TopWindow(), "");
    });
}

TEST(Gamepad, AloneWorksTheSettingsAndDeclinesToQuit) {
    Play([](Journey& game) {
        using enum EGamepadButton;
        const auto press = [&](std::initializer_list<EGamepadButton> buttons) {
            for (const EGamepadButton button : buttons) {
                Press(game, button);
                // Focus must exist and be visible after every press, or a player without a mouse
                // would be lost. A failed ASSERT leaves only this lambda, and the journey goes on.
                ASSERT_TRUE(GuiSelection::Current() && GuiSelection::IsFocusShown());
            }
        };
        press({Down, Up, Left, South});
        ASSERT_EQ(TopWindow(), "Settings Window");
        press({Down, South, Right});
        EXPECT_GT(SaveData::GetFloat(ESliderOptions::MasterVolume), 0.5f);
        // East goes back from the page to the tabs, Down moves to another tab and South opens it.
        press({East, Down, South});
        EXPECT_THAT(The<Text>("Controls Page/Help").Value(), HasSubstr("XBOX_RS"));
        game.Screenshot("window-settings-gamepad");
        // From the page back to the tabs and up to the first one. South opens its page, South
        // again the language list, and Down with South picks the second language, saved as 1.
        press({East, Up, Up, South, South, Down, South});
        EXPECT_EQ(SaveData::GetInt(EDropdownOptions::Language), 1);
        press({East, East});
        ASSERT_EQ(TopWindow(), "");

        press({Up, Left, Left, South});
        ASSERT_TRUE(UIPopUp::IsAnyPlainOpen());
        // Right moves to the other answer and South takes it: the pop-up closes and the game runs
        // on.
        press({Right, South});
        EXPECT_FALSE(UIPopUp::IsAnyPlainOpen() || Engine::Get().IsQuitting());
        // A mouse click on an empty spot takes the selection away.
        game.player.Click(Vec2(640, 400));
        EXPECT_FALSE(GuiSelection::Current());
    });
}

// Compares colour by channel with a slack of 6, so 0xbf (191) matches 185 to 197. Alpha is not
// looked at.
bool IsNear(Rgba shown, Rgba expected) {
    constexpr int SLACK = 6;
    return std::abs(shown.r - expected.r) <= SLACK && std::abs(shown.g - expected.g) <= SLACK &&
           std::abs(shown.b - expected.b) <= SLACK;
}

// The land of the picture rises higher than this everywhere, so below it the screen's edges show no sky but for a
// window pane or two, however wide the screen.
TEST(MainMenu, HasLandFromSideToSideOfEveryScreen) {
    Play([](Journey& game) {
        constexpr int LAND_UNITS = 520;
        const Rgba sky{0xbf, 0xe3, 0xe8};
        for (const Vec2i& size : {Vec2i(1024, 768), Vec2i(1280, 720), Vec2i(2560, 1080)}) {
            Display::SetResolution(size, EWindowMode::Windowed);
            game.StepSeconds(SETTLE_SECONDS);
            const Pixels shot = game.Screenshot(fmt::format("main-menu-{}", size.x));
            const Rect& land = The<Rect>("Backdrop/Hills");
            const Box drawn = land.Object().LocalToWorld().Enclose(land.GetComponent<Scenery>()->DrawnBounds());
            EXPECT_LE(drawn.min.x, 0) << size.x;
            EXPECT_GE(drawn.max.x, size.x) << size.x;
            // Scales the height to the screen: at 720 rows it is 520 * 720 / 1080 = 346.
            const int rows = LAND_UNITS * size.y / 1080;
            int skyAtTheEdges = 0;
            // Row 0 is the top of the picture, so these are its lowest rows. Each adds up to two,
            // one for the left edge and one for the right.
            for (int y = size.y - rows; y < size.y; ++y) {
                skyAtTheEdges += IsNear(shot.At({0, y}), sky) + IsNear(shot.At({size.x - 1, y}), sky);
            }
            // With 346 rows fewer than 34 edge pixels may look like sky, which leaves room for the
            // panes.
            EXPECT_LT(skyAtTheEdges, rows / 10) << size.x;
        }
    });
}

// A line that scrolls past an edge of the credits goes out of sight whole: what shows right at the edges is the panel.
TEST(Credits, ShowNoCutLineAtTheirEdges) {
    Play([](Journey& game) {
        constexpr float EDGE_UNITS = 6;
        const Rgba panel{0xfb, 0xf3, 0xe4};
        for (const Vec2i& size : {Vec2i(1024, 768), Vec2i(1280, 720), Vec2i(2560, 1080)}) {
            SCOPED_TRACE(size.x);
            Display::SetResolution(size, EWindowMode::Windowed);
            game.StepSeconds(SETTLE_SECONDS);
            Click(game, "Credits");
            const Box view = The<Mask>("Credits Window/Viewport").ScreenBounds();
            // Six units at a height of 1080 make 4 pixels at 720.
            const float edge = EDGE_UNITS * size.y / 1080;
            int inkAtTheEdges = 0;
            // Sixty looks at steps of 0.1 s follow the roll for six seconds, so that many lines
            // pass both edges.
            for (int frame = 0; frame < 60; ++frame) {
                game.StepSeconds(0.1f);
                const Pixels shot = Engine::Get().Screenshot();
                for (const float height : {view.min.y + edge, view.max.y - edge}) {
                    // Bounds count upwards from the foot of the screen and picture rows downwards
                    // from the top: height 4 on 720 rows is row 715.
                    const int y = size.y - 1 - static_cast<int>(height);
                    for (int x = static_cast<int>(view.min.x); x < static_cast<int>(view.max.x); ++x)
                        inkAtTheEdges += !IsNear(shot.At({x, y}), panel);
                }
            }
            game.Screenshot(fmt::format("window-credits-{}", size.x));
            EXPECT_EQ(inkAtTheEdges, 0);
            // The window must be closed before the next round, which clicks the menu's own Credits
            // button.
            Press(game, EKey::Escape);
        }
    });
}

TEST(Credits, AClickDoublesTheirSpeedAndAfterTheEndClosesThem) {
    Play([](Journey& game) {
        // How far the roll moves in one second of game time, measured from wherever it is now.
        const auto distanceInASecond = [&] {
            const float before = The<Rect>("Roll").AnchoredPosition().y;
            game.StepSeconds(1);
            return The<Rect>("Roll").AnchoredPosition().y - before;
        };
        Click(game, "Credits");
        const float normal = distanceInASecond();
        game.player.Click(Vec2(640, 360));
        EXPECT_NEAR(distanceInASecond(), 2 * normal, 4);
        game.Screenshot("window-credits");
        // Play turns false when the roll has reached its end; from then on a click closes the
        // window instead of changing the speed.
        game.StepUntil([] { return !The<Credits>("Credits Window").Play; });
        game.StepSeconds(1);
        game.Screenshot("window-credits-end");
        game.player.Click(Vec2(640, 360));
        game.StepSeconds(SETTLE_SECONDS);
        EXPECT_EQ(TopWindow(), "");

        // Other windows must still open and close after the credits have shut themselves, and East
        // closes the credits as well.
        Click(game, "Settings");
        Press(game, EKey::Escape);
        EXPECT_EQ(TopWindow(), "");
        Click(game, "Credits");
        Press(game, EGamepadButton::East);
        EXPECT_EQ(TopWindow(), "");
    });
}

TEST(Credits, AndTheVersionSpeakTheLanguageOfTheGame) {
    Play([](Journey& game) {
        const auto firstLines = [&] {
            Click(game, "Credits");
            const std::string roll = The<Text>("Roll").Value();
            Press(game, EKey::Escape);
            // Cuts before the second line break, leaving two lines. With fewer breaks find returns
            // npos and the whole text comes back.
            return roll.substr(0, roll.find('\n', roll.find('\n') + 1));
        };
        EXPECT_EQ(firstLines(), "VELMORA\nA town full of things that are not where they belong");
        Options::SetLanguage(1);
        EXPECT_EQ(firstLines(), "VELMORA\nUna ciudad llena de cosas que no están en su sitio");
        EXPECT_EQ(TopWindow(), "");

        // A version is no number with a decimal comma, and the grass of the picture must not run through it.
        EXPECT_EQ(The<Text>("Version").Value(), "0.1.0");
        for (const Vec2i& size : {Vec2i(1024, 768), Vec2i(1280, 720), Vec2i(2560, 1080)}) {
            Display::SetResolution(size, EWindowMode::Windowed);
            game.StepSeconds(SETTLE_SECONDS);
            game.Screenshot(fmt::format("main-menu-spanish-{}", size.x));
            const Box plate = The<Rect>("Version Plate").ScreenBounds();
            // The text must lie within its plate and the plate within the screen, at each of the
            // three sizes.
            EXPECT_TRUE(plate.Contains(The<Rect>("Version").ScreenBounds())) << size.x;
            EXPECT_TRUE(Box({}, size).Contains(plate)) << size.x;
        }
        Click(game, "Credits");
        game.StepSeconds(3);
        game.Screenshot("window-credits-spanish");
    });
}

TEST(ControlNames, AreEverySecondPieceBetweenBrackets) {
    Play([](Journey&) {
        // The text is split at the brackets, and the second piece is looked up. "Press <Close>
        // now" gives Press, Close, now, and Close becomes Esc; Nothing names no control and stays.
        // In "<Close> or <Close>" no piece comes before the first bracket, so the second is "or"
        // and both names stay. A lone "<Close>" has no second piece and keeps its brackets.
        for (const auto& [text, expected] : {std::pair("Press <Close> now", "Press Esc now"),
                                             {"Press <Nothing> now", "Press Nothing now"},
                                             {"<Close> or <Close>", "Close or Close"},
                                             {"<Close>", "<Close>"}}) {
            std::string rewritten = text;
            ReplaceInputStrings::ReplaceWithInputLoc(rewritten);
            EXPECT_EQ(rewritten, expected);
        }
    });
}

}  // namespace

}  // namespace velmora
