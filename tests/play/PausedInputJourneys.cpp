/*
 * Checks that one unmatched pause does not leave later levels without clicks, keys or the wheel.
 */
#include "engine/render/Camera.h"
#include "input/InputManager.h"
#include "play/Campaign.h"
#include "ui/windows/UIWindow.h"

namespace velmora {
namespace {

TEST(PausedInput, ComesBackAfterAnIntroductionAlthoughAnEarlierPauseNeverEnded) {
    PlayCampaign([](Journey& game) {
        StartLevel(game, EEra::Noir, 1);
        // Never undone here; loading the next level has to clear it.
        InputManager::Instance()->PauseInput();
        StartLevel(game, EEra::SciFi, 0);
        Find(game, {0});
        EXPECT_TRUE(ObjectiveAt(0)->Unlocked);

        for (const bool isOpen : {true, false}) {
            game.player.Press(EKey::Escape);
            game.StepSeconds(0.6f);
            EXPECT_EQ(UIWindow::IsAnyOpen(), isOpen);
        }
        const float size = Camera::Main()->Size();
        // Input is back, yet over the list the wheel must still not zoom the map.
        game.player.MoveTo("Play UI/Objectives");
        game.player.TurnWheel(2);
        game.StepSeconds(0.5f);
        EXPECT_EQ(Camera::Main()->Size(), size);
        game.Screenshot("screen-play-prompts");
    });
}

}  // namespace

}  // namespace velmora
