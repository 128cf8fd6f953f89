/*
 * Walks through the online windows in Spanish on a screen of 1024 by 768, first with the backend
 * running and then with it stopped. At each stop LookAt checks that the controls lie within the
 * screen and takes a screenshot. Language and resolution are set in both launches before a window
 * is looked at.
 */
#include "engine/gui/controls/Control.h"
#include "engine/gui/layout/Rect.h"
#include "engine/platform/Display.h"
#include "engine/scene/Scene.h"
#include "engine/text/Term.h"
#include "harness/Screen.h"
#include "online/OnlineTest.h"
#include "ui/settings/Options.h"

namespace velmora {
namespace {

using Looks = OnlineTest;

constexpr Vec2i NARROW{1024, 768};

/// Every control of the window that is not in a list that scrolls lies on the screen.
void ExpectOnScreen(std::string_view window) {
    const SceneObject* const root = Scene::Find(window);
    ASSERT_NE(root, nullptr) << window;
    const Box screen({}, NARROW);
    for (const Control* control : root->GetComponentsBelow<Control>()) {
        const SceneObject* object = &control->Object();
        bool scrolls = false;
        // Climbs from the control itself to the root and leaves it out once an object named
        // Content is met, since a scrolled list may well reach past the screen.
        for (const SceneObject* above = object; above && !scrolls; above = above->Parent()) {
            scrolls = above->Name() == "Content";
        }
        if (scrolls) continue;
        EXPECT_TRUE(screen.Contains(object->GetComponent<Rect>()->ScreenBounds())) << window << ": " << object->Path();
    }
}

void LookAt(Journey& game, std::string_view window, std::string_view name) {
    ExpectOnScreen(window);
    game.Screenshot(fmt::format("{}-narrow-spanish", name));
}

void InSpanishOnANarrowScreen(Journey& game) {
    Options::SetLanguage(1);
    Display::SetResolution(NARROW, EWindowMode::Windowed);
    game.Step(2);
}

}  // namespace

TEST_F(Looks, TheOnlineWindowsKeepTheirControlsOnANarrowScreenInSpanish) {
    PublishMaps(2);
    visitor.Play([](Journey& game) {
        InSpanishOnANarrowScreen(game);
        game.ExpectError(BACKEND_ERROR);
        LogIn(game, "MapMaker", "guessed wrong");
        Answer(game, Term("ONLINE/ERROR_WRONG_PASSWORD_TITLE").Translation());
        LookAt(game, "Account Window", "window-account");
        SignUp(game, "Visitor");

        Press(game, "Account Info");
        LookAt(game, "Passport Window", "window-passport");
        // The comma in 0,0 shows that the number follows the language too, not just the words.
        EXPECT_EQ(TextOf("Playtime/Caption"), "Tiempo: 0,0 horas");
        Press(game, "Change Picture");
        LookAt(game, "Picture Window", "window-profile-pictures");
        Press(game, "Picture Window/Close");
        Press(game, "Passport Window/Close");

        OpenBrowser(game);
        LookAt(game, "Online Maps Window", "window-online-maps");
        // Map 2 is stored so that the browser has a tile to show once the server is stopped below.
        PressOnTile(game, "Map 2", "Store");
        PressOnTile(game, "Map 1", "Creator");
        LookAt(game, "Profile Window", "window-profile");
        Press(game, "Profile Window/Close");

        PlayTile(game, "Map 1");
        FindEverything(game);
        LookAt(game, "Online Map Complete", "window-online-map-complete");
    });

    server.Stop();
    visitor.Launch([](Journey& game) {
        game.ExpectError("error ConnectionError");
        game.WaitUntilLoaded();
        InSpanishOnANarrowScreen(game);
        Settle(game);
        // Looked up after the language is set, as the dialog's title is compared in Spanish. The
        // failure is answered twice, once after loading and once after the browser is opened.
        const std::string unknown = Term("ONLINE/ERROR_UNKNOWN_TITLE").Translation();
        Answer(game, unknown);
        OpenBrowser(game);
        Answer(game, unknown);
        LookAt(game, "Online Maps Window", "window-online-maps-offline");
    });
}

}  // namespace velmora
