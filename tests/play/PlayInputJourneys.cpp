/*
 * Drives the play screen with mouse, keyboard and gamepad, and checks that input survives pauses,
 * shifts, loads and narrations. Most tests enter the first campaign map through EnterFirstLevel
 * and read the effect from the camera, from an objective's Unlocked or from the windows. Positions
 * on the screen count from the lower left. The halves of a test build on each other, since a pause
 * or key left over from the first is what could spoil the second.
 */
#include "engine/gui/events/GuiSelection.h"
#include "engine/input/Devices.h"
#include "engine/render/Camera.h"
#include "map/shifts/Shift.h"
#include "play/Campaign.h"
#include "play/narration/Narrator.h"
#include "ui/menu/Credits.h"
#include "ui/windows/UIWindow.h"

namespace velmora {
namespace {

using enum EGamepadButton;

void EnterFirstLevel(Journey& game) {
    Press(game, "Ways In/Campaign");
    game.player.Click("SciFi/Continue");
    SkipIntroduction(game);
    game.StepSeconds(0.5f);
}

// The half second lets the camera glide to a stop, so that the readings before and after a deed
// can be compared.
Vec3 CameraAfter(Journey& game, const std::function<void()>& deeds) {
    deeds();
    game.StepSeconds(0.5f);
    return Camera::Main()->Position();
}

TEST(PlayInput, StillWorksInTheMenuAfterAPauseInACampaignMapAndTheWholeCredits) {
    PlayCampaign([](Journey& game) {
        EnterFirstLevel(game);
        // Ends with the window open, because the next step needs its button.
        for (const bool isOpen : {true, false, true}) {
            game.player.Press(EKey::Escape);
            game.StepSeconds(0.6f);
            EXPECT_EQ(UIWindow::IsAnyOpen(), isOpen);
        }
        Press(game, "Pause/Main Menu");
        AnswerPopUp(game, "Leave");
        game.WaitUntilLoaded();
        game.StepSeconds(0.6f);

        Press(game, "Credits");
        // The credits have to run to their end by themselves; only then is the click that closes
        // them tried.
        game.StepUntil([] { return !Scene::Find("Credits Window")->GetComponent<Credits>()->Play; }, 120);
        game.StepSeconds(1);
        game.player.Click(Vec2(640, 360));
        game.StepSeconds(0.6f);
        EXPECT_FALSE(UIWindow::IsAnyOpen());

        Press(game, "Settings");
        EXPECT_TRUE(UIWindow::IsAnyOpen());
        game.player.Press(EKey::Escape);
        game.StepSeconds(0.6f);
        EXPECT_FALSE(UIWindow::IsAnyOpen());
        // Any gamepad button would do to bring up the focus; this one must not change what the
        // next step compares against.
        game.player.Press(West);
        game.StepSeconds(0.6f);
        const SceneObject* const first = GuiSelection::Current();
        ASSERT_TRUE(first && GuiSelection::IsFocusShown());
        game.player.Press(Left);
        game.StepSeconds(0.6f);
        EXPECT_NE(GuiSelection::Current(), first);
    });
}

TEST(PlayInput, MovesTheViewByDragKeyAndWheelButNotOverTheListAndStopsAKeyReleasedUnderCtrl) {
    PlayCampaign([](Journey& game) {
        EnterFirstLevel(game);
        constexpr Vec2 CENTRE{640, 360};
        const Vec3 start = Camera::Main()->Position();
        // The map follows the hand, so dragging 200 to the right moves the camera to the left.
        const Vec3 dragged = CameraAfter(game, [&] { game.player.Drag(CENTRE, {840, 360}); });
        EXPECT_LT(dragged.x, start.x);
        const Vec3 walked = CameraAfter(game, [&] { game.player.Hold(EKey::W, 0.5f); });
        EXPECT_GT(walked.y, dragged.y);
        const float size = Camera::Main()->Size();
        game.player.MoveTo(CENTRE);
        game.player.TurnWheel(2);
        game.StepSeconds(0.5f);
        const float zoomed = Camera::Main()->Size();
        EXPECT_LT(zoomed, size);
        game.player.MoveTo("Play UI/Objectives");
        // Turned the other way than before, so that a zoom already at its closest cannot be the
        // reason why nothing changes.
        game.player.TurnWheel(-2);
        game.StepSeconds(0.5f);
        EXPECT_EQ(Camera::Main()->Size(), zoomed);

        game.player.KeyDown(EKey::W);
        game.StepSeconds(0.3f);
        // The key goes up while Ctrl is held. If that release were missed, the camera would keep
        // walking.
        game.player.KeyDown(EKey::LeftCtrl);
        game.player.KeyUp(EKey::W);
        game.player.KeyUp(EKey::LeftCtrl);
        game.StepSeconds(0.3f);
        const Vec3 stopped = Camera::Main()->Position();
        // No deed at all, just half a second in which the camera must not drift. The drag after it
        // shows that it can still be moved.
        EXPECT_EQ(CameraAfter(game, [] {}), stopped);
        EXPECT_GT(CameraAfter(game, [&] { game.player.Drag(CENTRE, {640, 200}); }).y, stopped.y);
    });
}

TEST(PlayInput, TheGamepadsCursorKeepsOffTheEdgesFindsAnObjectiveAndGivesWayToTheMouse) {
    PlayCampaign([](Journey& game) {
        EnterFirstLevel(game);
        const SceneObject& picture = *Scene::Find("Gamepad Cursor");
        game.player.SetLeftStick({-0.7f, 0.7f});
        game.StepSeconds(3);
        // Centred again, or the cursor would go on moving during the checks.
        game.player.SetLeftStick({});
        EXPECT_TRUE(picture.IsActive());
        // Three seconds up and to the left end 50 from both edges: x is 50, and on a screen 720
        // high y is 720 - 50 = 670.
        EXPECT_EQ(Devices::Mouse().Position(), Vec2(50, 670));
        EXPECT_TRUE(IsShown("Play UI/Gamepad Prompt"));
        EXPECT_FALSE(IsShown("Play UI/Keyboard Prompt"));

        game.player.PointWithStick(ScreenPointOn(ObjectiveAt(0)));
        game.player.Press(South);
        game.StepSeconds(0.5f);
        EXPECT_TRUE(ObjectiveAt(0)->Unlocked);

        // Moving the real mouse is enough to hide the cursor and bring back the keyboard's
        // prompts.
        game.player.MoveTo({400, 300});
        game.StepSeconds(0.5f);
        EXPECT_FALSE(picture.IsActive());
        EXPECT_FALSE(Devices::IsSoftwareMouseInUse());
        EXPECT_TRUE(IsShown("Play UI/Keyboard Prompt"));
        EXPECT_FALSE(IsShown("Play UI/Gamepad Prompt"));
    });
}

TEST(PlayInput, FindsNothingDuringAShiftAndComesBackAfterANarrationThatFollowsAPausedLoad) {
    PlayCampaign([](Journey& game) {
        OpenEditor(game);
        const Ref<Entity> barrel = Place(game, "barrel", {2, 0});
        MakeObjective(barrel, "A barrel");
        Shift::AddShiftMode(EShiftType::Night);
        SwitchTo(game, EGameState::ArchitectPlaymode);
        const Vec2 point = ScreenPointOn(barrel);
        // Click and not Press, so that the clicks below still fall into the shift.
        game.player.Click("Next Shift");
        // Up to three tries, 0.4 seconds apart, to meet different moments of the change. The shift
        // is checked before each click, because one that comes afterwards would rightly find the
        // barrel.
        for (int moment = 0; moment < 3 && Shift::IsShifting(); ++moment) {
            game.player.Click(point);
            EXPECT_FALSE(Objectives::ObjectiveList().at(0)->Unlocked);
            game.StepSeconds(0.4f);
        }
        game.StepUntil([] { return !Shift::IsShifting(); });
        game.StepSeconds(0.5f);
        ASSERT_EQ(Shift::Mode(), EShiftMode::Secondary);
        game.player.Click(point);
        EXPECT_TRUE(Objectives::ObjectiveList().at(0)->Unlocked);

        game.player.Press(EKey::Escape);
        game.StepSeconds(0.6f);
        Press(game, "Pause/Main Menu");
        AnswerPopUp(game, "Leave");
        game.WaitUntilLoaded();
        game.StepSeconds(0.6f);
        Press(game, "Ways In/Campaign");
        game.player.Click("SciFi/Continue");
        game.WaitUntilLoaded();
        // The click must come while the introduction holds the input, or it would find the thing.
        game.StepUntil([] { return Narrator::Instance()->IsIntroductionActive(); });
        game.player.Click(ScreenPointOn(ObjectiveAt(0)));
        EXPECT_FALSE(ObjectiveAt(0)->Unlocked);
        // The narration ends by itself here and is not skipped, so its own ending has to give the
        // input back, even after a load that began from the pause window.
        game.StepUntil([] { return !Narrator::Instance()->IsIntroductionActive(); }, 120);
        game.StepSeconds(0.5f);
        Find(game, {0});
    });
}

}  // namespace

}  // namespace velmora
