/*
 * Walks through the menus with the gamepad, Escape and the mouse, and checks that something stays
 * selected and that going back lands where it should. The helpers step the game after a press, so
 * the next input meets the result of the last. Routes are relative: a list of buttons starts from
 * the selection that the previous list left, so one press more or less shifts what follows.
 */
#include "core/flow/LoadAssistant.h"
#include "core/storage/OptionKeys.h"
#include "core/storage/SaveData.h"
#include "engine/gui/controls/Button.h"
#include "engine/gui/events/GuiSelection.h"
#include "engine/text/Localisation.h"
#include "harness/Maps.h"
#include "input/InputManager.h"
#include "ui/popups/UIPopUp.h"
#include "ui/windows/UIWindow.h"

namespace velmora {
namespace {

using enum EGamepadButton;

constexpr float WINDOW_SECONDS = 0.6f;

bool IsSelected(std::string_view path) {
    return GuiSelection::Current() && GuiSelection::Current()->IsWithin(Scene::Find(path));
}

/// After each press something must be highlighted.
void Press(Journey& game, std::initializer_list<EGamepadButton> buttons) {
    for (const EGamepadButton button : buttons) {
        game.player.Press(button);
        game.StepSeconds(WINDOW_SECONDS);
        // A failed ASSERT leaves only this helper and the calling test goes on, so failures after
        // the first may just follow from it.
        ASSERT_TRUE(GuiSelection::Current() && GuiSelection::IsFocusShown());
    }
}

void Escape(Journey& game) {
    game.player.Press(EKey::Escape);
    game.StepSeconds(WINDOW_SECONDS);
}

/// Presses the directions in turn until the selection is there.
void Seek(Journey& game, std::string_view path, std::initializer_list<EGamepadButton> directions) {
    for (const EGamepadButton direction : directions) {
        // Skips the remaining directions once the target is reached: with Up, Left, Left the
        // second Left is not pressed if the first arrived.
        if (!IsSelected(path)) Press(game, {direction});
    }
    ASSERT_TRUE(IsSelected(path)) << path << " was not reached, but " << GuiSelection::Current()->Path();
}

TEST(MenuInput, StillWorksAfterTheEditorsLastWindowAndTheCredits) {
    Play([](Journey& game) {
        OpenEditor(game);
        Escape(game);
        EXPECT_TRUE(UIWindow::IsAnyOpen());
        Escape(game);
        EXPECT_FALSE(UIWindow::IsAnyOpen());
        // This pause has no matching unpause, so the scene load that follows must not carry it
        // into the menu.
        InputManager::Instance()->PauseInput();
        LoadAssistant::LoadSceneByType(ESceneType::MainMenu, true);
        game.WaitUntilLoaded();

        for (const auto* button : {"Corner/Credits", "Corner/Settings"}) {
            game.player.Click(button);
            game.StepSeconds(WINDOW_SECONDS);
            EXPECT_TRUE(UIWindow::IsAnyOpen());
            Escape(game);
            EXPECT_FALSE(UIWindow::IsAnyOpen());
        }
        Press(game, {West});
        const SceneObject* const first = GuiSelection::Current();
        Press(game, {Left});
        EXPECT_NE(GuiSelection::Current(), first);
    });
}

TEST(MenuInput, AGamepadTurnsLevelCardsAndComesBackToTheEraThatItChose) {
    Play([](Journey& game) {
        Press(game, {West, South, Right, South});
        int turns = 0;
        Tracked listener;
        // The gamepad's Right is expected to go through the click of this button, so the count
        // shows whether the cards turned, also while a question covers them.
        Scene::Find("Next")->GetComponent<Button>()->OnClicked.Subscribe(&listener, [&] { ++turns; });
        Press(game, {Right});
        EXPECT_EQ(turns, 1);
        EXPECT_EQ(GuiSelection::Current()->Name(), "Play");
        Press(game, {Down, South, Right, East});
        EXPECT_EQ(turns, 1) << "The cards turned behind the question";

        Press(game, {East});
        EXPECT_TRUE(IsSelected("Eras/Noir"));
        Press(game, {East});
        EXPECT_FALSE(UIWindow::IsAnyOpen());
    });
}

TEST(MenuInput, AGamepadAloneChangesSettingsAndDeclinesToQuit) {
    Play([](Journey& game) {
        Press(game, {West});
        game.Screenshot("gamepad-main-menu");
        Seek(game, "Corner/Settings", {Up, Left, Left});
        Press(game, {South});
        ASSERT_TRUE(IsSelected("General Tab"));

        Press(game, {Down, South, Down});
        const float volume = SaveData::GetFloat(ESliderOptions::MusicVolume);
        Press(game, {Left});
        EXPECT_LT(SaveData::GetFloat(ESliderOptions::MusicVolume), volume);
        game.Screenshot("gamepad-settings");
        // East goes back one level: from the slider to its tab, and from a tab out of the window,
        // as the two presses further down show.
        Press(game, {East});
        EXPECT_TRUE(IsSelected("Sound Tab"));

        Press(game, {Up, South, South, Down, Down, East});
        EXPECT_TRUE(IsSelected("Language/Dropdown"));
        Press(game, {South, Down, South});
        EXPECT_EQ(SaveData::GetInt(EDropdownOptions::Language), 1);
        Press(game, {East, East});
        EXPECT_FALSE(UIWindow::IsAnyOpen());

        Seek(game, "Corner/Quit", {Up, Left, Left});
        Press(game, {South});
        const SceneObject* const popUp = &Scene::FindComponents<UIPopUp>().at(0)->Object();
        // Left and Right come twice to push past the ends of the row, and the selection must stay
        // in the pop-up. Ending on Right also settles which button the South below presses.
        for (const EGamepadButton direction : {Down, Up, Left, Left, Right, Right}) {
            Press(game, {direction});
            EXPECT_TRUE(GuiSelection::Current()->IsWithin(popUp));
        }
        game.Screenshot("gamepad-pop-up");
        Press(game, {South});
        EXPECT_THAT(Scene::FindComponents<UIPopUp>(), testing::IsEmpty());
        game.player.MoveTo({3, 3});
        EXPECT_EQ(GuiSelection::Current(), nullptr);
    });
}

}  // namespace

}  // namespace velmora
