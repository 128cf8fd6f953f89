/*
 * Moves, drags and zooms the play camera by simulated mouse, keys, touch, pen and triggers, then
 * checks its position, its zoom or the world point under a screen point. Time passes only when a
 * test steps it, so each test allows the camera time to catch up before it measures.
 */
#include "harness/HubTest.h"

namespace velmora {
namespace {

class PlayCamera : public HubTest {
protected:
    PlayCamera() { input.SetInputMode(EInputMode::Gameplay); }

    static Vec2 Under(Vec2 screenPoint) { return CameraController::MainCamera()->ScreenToWorld(screenPoint); }
    static float Size() { return CameraController::MainCamera()->Size(); }
    // Lets 0.2 seconds pass to find out, so the call itself moves the game on. The positions must
    // match exactly; even a slow glide fails.
    bool IsStill() {
        const Vec3 before = camera.Position();
        StepSeconds(0.2f);
        return camera.Position() == before;
    }
};

TEST_F(PlayCamera, KeepsTheGrabbedPointUnderMouseFingerAndPen) {
    constexpr Vec2 TO{900, 500};
    const std::function<void()> grabs[] = {
        [&] { player.MoveTo(CENTRE), player.MouseDown(), player.MoveTo(TO), StepSeconds(1), player.MouseUp(); },
        [&] { player.FingerDown(CENTRE), player.FingerMove(TO), StepSeconds(1), player.FingerUp(TO); },
        [&] { player.PenDown(CENTRE), player.PenMove(TO), StepSeconds(1), player.PenUp(TO); },
    };
    for (const auto& grab : grabs) {
        // Read anew for each grab, because the camera stays where the last one left it.
        const Vec2 grabbed = Under(CENTRE);
        grab();
        EXPECT_LT(glm::distance(Under(TO), grabbed), 0.1f);
        EXPECT_TRUE(IsStill());
    }
}

TEST_F(PlayCamera, StopsWhenAKeyIsReleasedUnderCtrlAndCanBeDraggedAgain) {
    player.KeyDown(EKey::W);
    StepSeconds(0.5f);
    EXPECT_GT(camera.Position().y, 1);
    player.KeyDown(EKey::LeftCtrl);
    // W comes up while Ctrl is held. If that release were taken for a shortcut and lost, the
    // camera would go on moving.
    player.KeyUp(EKey::W);
    player.KeyUp(EKey::LeftCtrl);
    EXPECT_TRUE(IsStill());
    player.Drag(CENTRE, {300, 360});
    EXPECT_GT(camera.Position().x, 1);
}

// The finger is never lifted, so the pause itself has to end the drag; otherwise the camera would
// go on for the two seconds.
TEST_F(PlayCamera, DoesNotDriftOffWhenInputIsPausedUnderAFinger) {
    player.FingerDown(CENTRE);
    player.FingerMove({900, 500});
    input.PauseInput();
    StepSeconds(2);
    EXPECT_LT(glm::length(camera.Position()), 10);
}

TEST_F(PlayCamera, ZoomsInStepsAboutThePointerButNotOverTheInterface) {
    MakeOnCanvas(R"({"Rect": {"anchor": "BottomLeft", "size": 300}, "Image": {}})");
    // Lies over the 300-unit image in the corner, so the wheel belongs to the interface and the
    // zoom keeps its starting value of 10.
    player.MoveTo({40, 40});
    player.TurnWheel(3);
    EXPECT_EQ(camera.ZoomOffset(), 10);

    player.MoveTo({1000, 600});
    const Vec2 anchored = Under({1000, 600});
    player.TurnWheel(3);
    StepSeconds(1);
    EXPECT_EQ(Size(), 8.5f);
    EXPECT_LT(glm::distance(Under({1000, 600}), anchored), 0.05f);
    player.TurnWheel(-60);
    // Sixty notches go far past the end, so the zoom stops at the top of the step range, 20.4.
    EXPECT_FLOAT_EQ(camera.ZoomOffset(), 48 * 0.425f);
}

TEST_F(PlayCamera, APinchUsesTheRawRangeAndTriggersTheStepRange) {
    player.Pinch(CENTRE, 200, 400);
    // The fingers end twice as far apart, which halves the zoom from 10 to 5. The next pinch would
    // give 5 / 8, about 0.6, but stops at 4.
    EXPECT_NEAR(camera.ZoomOffset(), 5, 0.1f);
    player.Pinch(CENTRE, 100, 800);
    EXPECT_EQ(camera.ZoomOffset(), 4);
    player.SetTriggers(0, 1);
    StepSeconds(0.5f);
    // The triggers reach 2.2, below the 4 at which a pinch stops.
    EXPECT_FLOAT_EQ(camera.ZoomOffset(), 4 * 0.55f);
}

TEST_F(PlayCamera, KeepsItsViewInTheWorldOrItsCentreInAMapsLimits) {
    player.Hold(EKey::W, 10);
    // The edge of the view stops at the world's border: 50 less the 10 that the view reaches up
    // from its centre.
    EXPECT_NEAR(camera.Position().y, 50 - 10, 0.01f);
    player.Press(EKey::R);
    camera.OverrideCameraLimits({{-3, -2}, {3, 2}}, {6, 7});
    camera.UpdateApplyZoom();
    player.Hold(EKey::D, 2);
    // Under a map's limits it is the centre that stops at 3, so the view may reach beyond them.
    // The size of 10 is brought down to 7, the upper end of the range given.
    EXPECT_NEAR(camera.Position().x, 3, 0.01f);
    EXPECT_EQ(Size(), 7);
}

}  // namespace

}  // namespace velmora
