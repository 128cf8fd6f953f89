/*
 * Drives the input manager in a small scene with one image panel and turns its events into a list
 * of short names, so that a whole gesture can be compared as a sequence. A test sets the input
 * mode, acts through the simulated player and then reads the list, which empties it. Pauses, scene
 * loads and mode changes are checked through the manager's own state.
 */
#include "core/flow/LoadAssistant.h"
#include "harness/HubTest.h"
#include "input/InputDefinitions.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum EInputMode;

// The first point falls on the 300 wide image that the fixture anchors at the bottom left, the
// second clear of it, so the end point of a gesture decides whether the interface is hit.
constexpr Vec2 ON_PANEL{40, 40};
constexpr Vec2 ELSEWHERE{900, 500};
constexpr float QUICKLY = 0.08f;

class Hub : public HubTest {
protected:
    Hub() {
        MakeOnCanvas(R"({"Rect": {"anchor": "BottomLeft", "size": 300}, "Image": {}})");
        Note(input.OnUIClicked, "interface");
        Note(input.OnPointerClick, "play click");
        Note(input.OnTouchTap, "tap");
        Note(input.OnPointerClickArchitect.Event(), "click");
        Note(input.OnMultiSelectPointerClick, "shift click");
        Note(input.OnMultiSelectPointerClickStopped, "shift up");
        Note(input.OnArchitectHoldDragStarted, "drag");
        Note(input.OnArchitectHoldDragStopped, "drop");
    }

    /// What was heard since the last call, without immediate repeats.
    std::vector<std::string> Heard() { return std::exchange(_heard, {}); }

    void ShiftDrag(float seconds) {
        player.Holding({EKey::LeftShift}, [&] { player.Drag(CENTRE, ELSEWHERE, EMouseButton::Left, seconds); });
    }

private:
    void Note(auto& event, std::string name) {
        event.Subscribe(this, [this, name] {
            // Drops a name only when it equals the last one: drag, drag, drop becomes drag, drop,
            // while play click, interface, play click keeps three entries. The list therefore
            // cannot count repeats, and a test that needs a count keeps its own.
            if (_heard.empty() || _heard.back() != name) _heard.push_back(name);
        });
    }

    std::vector<std::string> _heard;
};

TEST_F(Hub, PausesAreCountedAndAForcedUnpauseDoesNotWaitForTheOthers) {
    input.SetInputMode(Gameplay);
    input.PauseInput();
    input.PauseInput();
    input.UnpauseInput();
    player.Click(CENTRE);
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_TRUE(input.IsInGameplay());
    input.UnpauseInput();
    player.Click(CENTRE);
    EXPECT_THAT(Heard(), ElementsAre("play click"));

    input.PauseInput();
    input.PauseInput();
    input.ChangePausedInput(Architect);
    input.UnpauseInput(true);
    EXPECT_EQ(input.CurrentInputMode(), Architect);
}

TEST_F(Hub, APauseThatASceneLoadOrAChangeOfModeCutShortDoesNotSpoilTheNext) {
    for (const bool loadsScene : {true, false}) {
        input.SetInputMode(Gameplay);
        input.PauseInput();
        // Raised while a pause is outstanding. If that pause were still counted, the later pair
        // would go from one to two and back to one, and input would stay paused.
        if (loadsScene) LoadAssistant::OnLoadingStartedEvent.Raise();
        input.SetInputMode(Architect);
        EXPECT_FALSE(input.IsInGameplay());

        input.PauseInput();
        input.UnpauseInput();
        EXPECT_EQ(input.CurrentInputMode(), Architect);
    }
}

TEST_F(Hub, TheMenuAlwaysHasItsMap) {
    input.SetInputMode(Architect);
    input.DisableUiInput();
    // Shows that the map can be turned off in this mode, without which the last check on it would
    // prove nothing about loading.
    ASSERT_FALSE(input.Definitions().UI.IsEnabled());
    LoadAssistant::OnLoadingFinishedEvent.Raise();
    input.DisableUiInput();
    EXPECT_TRUE(input.Definitions().UI.IsEnabled());
    EXPECT_FALSE(input.Definitions().Camera.IsEnabled());
}

TEST_F(Hub, AClickCarriesItsWorldPointUnlessTheInterfaceTookIt) {
    input.SetInputMode(Gameplay);
    Vec2 point{};
    input.OnPointerClick.Subscribe(this, [&](Vec2 position) { point = position; });
    player.Click(CENTRE + Vec2(0, 180));
    EXPECT_NEAR(point.y, 5, 0.05f);
    player.Click(ON_PANEL);
    // The play click still comes, but with a zero point, which a click on the world's origin could
    // carry as well. HitUI tells the two apart.
    EXPECT_EQ(point, Vec2());
    EXPECT_TRUE(input.HitUI());
    EXPECT_THAT(Heard(), ElementsAre("play click", "interface", "play click"));
}

TEST_F(Hub, OnlyOneFingerOrAShortPenPressTaps) {
    input.SetInputMode(Gameplay);
    player.Tap(CENTRE);
    EXPECT_THAT(Heard(), ElementsAre("tap"));
    player.PenTap(CENTRE, 0.1f);
    EXPECT_THAT(Heard(), ElementsAre("tap"));

    player.PenTap(CENTRE, 0.3f);
    player.FingerDown(CENTRE, 0);
    player.FingerDown(ELSEWHERE, 1);
    player.FingerUp(CENTRE, 0);
    player.FingerUp(ELSEWHERE, 1);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Hub, EveryDragEndsAndTheNextClickCounts) {
    input.SetInputMode(Architect);
    const std::pair<std::function<void()>, std::vector<std::string>> gestures[] = {
        {[&] { player.Drag(CENTRE, ELSEWHERE); }, {"drag", "drop"}},
        {[&] { player.Drag(CENTRE, ELSEWHERE, EMouseButton::Left, QUICKLY); }, {"drag", "drop"}},
        {[&] { player.Drag(CENTRE, ON_PANEL, EMouseButton::Left, QUICKLY); }, {"drag", "drop", "interface"}},
        {[&] { ShiftDrag(QUICKLY); }, {"shift click", "drag", "drop", "shift up"}},
        {[&] { ShiftDrag(0.5f); }, {"shift click", "drag", "drop", "shift up"}},
        {[&] { player.Click(CENTRE, EKey::LeftShift); }, {"shift click", "shift up"}},
        {[&] {
             // The button is not released here, so losing the window has to end the drag and leave
             // the next click whole.
             player.MouseDown();
             player.MoveTo(ELSEWHERE);
             player.SwitchToAnotherWindow();
         },
         {"drag", "drop"}},
    };
    for (const auto& [gesture, expected] : gestures) {
        gesture();
        EXPECT_EQ(Heard(), expected);
        player.Click(CENTRE);
        EXPECT_THAT(Heard(), ElementsAre("click"));
    }
}

TEST_F(Hub, AToolThatTakesTheClickGetsNoDrags) {
    input.SetInputMode(Architect);
    int taken = 0;
    input.OnPointerClickArchitect.AddToOverride(this, [&] { ++taken; });
    player.Drag(CENTRE, ELSEWHERE);
    player.Click(CENTRE);
    EXPECT_EQ(taken, 1);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Hub, PromptsFollowTheControlsInUseEvenWhileHidden) {
    const auto* forPad = MakeOnCanvas(R"({"DisableByInputMode": {"_disableForKeyboard": true}})");
    const auto* forKeys = MakeOnCanvas(R"({"DisableByInputMode": {"_disableForController": true}})");
    EXPECT_TRUE(forKeys->IsActive() && !forPad->IsActive());
    player.Press(EGamepadButton::West);
    // A touch after the gamepad button leaves the gamepad's prompts up; it takes the key below to
    // change them.
    player.Tap(CENTRE);
    EXPECT_TRUE(forPad->IsActive() && !forKeys->IsActive());
    player.Press(EKey::Q);
    EXPECT_TRUE(forKeys->IsActive() && !forPad->IsActive());
}

}  // namespace

}  // namespace velmora
