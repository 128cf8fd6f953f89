/*
 * Drives a ScrollView by wheel, finger and bar, and checks how far its content has moved and which
 * rows were clicked. The fixture nests the rows under a mask, lets a fitter grow their parent with
 * them, and ties view, content, bar and handle together by name. Scrolled() is the content's
 * anchored height: 0 at the top, growing as later rows come up. Motion can outlast the input, so
 * tests call Rest() before reading a final position.
 */
#include "engine/gui/controls/Button.h"
#include "engine/gui/controls/ScrollBar.h"
#include "engine/gui/controls/ScrollView.h"
#include "support/GuiTest.h"

namespace velmora {
namespace {

/// Rows of 100 in a view of 400.
class GuiScrollView : public GuiTest, public Tracked {
protected:
    GuiScrollView() {
        Show(R"({"name": "View", "Rect": {"anchor": "Centre", "size": 400},
            "ScrollView": {"content": "Rows", "verticalBar": "Bar"}, "children": [
            {"Mask": {}, "children": [
                {"name": "Rows", "Rect": {"anchor": "StretchTop"}, "VerticalLayout": {}, "SizeFitter": {"height": true}}]},
            {"name": "Bar", "Rect": {"anchor": "StretchRight", "size": [40, 0]}, "Image": {}, "ScrollBar": {"handle": "Handle"},
             "children": [{"name": "Handle", "Rect": {}}]}]})");
        AddRows(20);
    }

    void AddRows(int count) {
        SceneObject* const rows = canvas->Find("Rows");
        for (int added = 0; added < count; ++added) {
            SceneObject* const row = Make(R"({"Rect": {"size": [0, 100]}, "Image": {}, "Button": {}})", rows);
            // Names follow the sibling index, so rows added later continue the count.
            row->SetName(fmt::format("Row {}", row->SiblingIndex()));
            row->GetComponent<Button>()->OnClicked.Subscribe(this, [this, row] { clicked.push_back(row->Name()); });
        }
        // Layout and fitter need a step before the new length counts.
        Step();
    }

    ScrollView& View() { return The<ScrollView>("View"); }
    float Scrolled() { return View().Content().AnchoredPosition().y; }
    void Rest() {
        StepUntil([&] { return !View().IsMoving(); });
    }

    std::vector<std::string> clicked;
};

TEST_F(GuiScrollView, TheWheelReachesEveryRowAndStopsAtTheEnds) {
    // Rows 0 to 3 fill the view at first, so this click can only land once the content has
    // scrolled; the same holds for row 0 from the far end.
    player.Click("Row 19");
    player.TurnWheel(-5);
    Rest();
    // 20 rows of 100 less the view of 400. The bar counts the other way and reads 0 at the bottom.
    EXPECT_NEAR(Scrolled(), 1600, 0.01f);
    EXPECT_EQ(The<ScrollBar>("Bar").Value(), 0);

    player.Click("Row 0");
    EXPECT_THAT(clicked, testing::ElementsAre("Row 19", "Row 0"));
}

TEST_F(GuiScrollView, ADragScrollsAndCancelsTheClickButAWobbleDoesNot) {
    const Vec2 start = MiddleOf("Row 3");
    // A few pixels of movement still count as a click, the only one in the list below.
    player.Swipe(start, start + Vec2(3, 6));
    EXPECT_EQ(Scrolled(), 0);

    player.FingerDown(start);
    player.FingerMove(start + Vec2(0, 250));
    EXPECT_EQ(The<Button>("Row 3").IsHeld(), false);
    // Holding still lets the speed die down, so that lifting the finger starts no fling and the
    // content stays at 250.
    StepSeconds(0.6f);
    player.FingerUp(start + Vec2(0, 250));
    Rest();
    EXPECT_NEAR(Scrolled(), 250, 1);
    EXPECT_THAT(clicked, testing::ElementsAre("Row 3"));
}

TEST_F(GuiScrollView, AFlingCarriesOnUntilAFingerCatchesIt) {
    const Vec2 start = MiddleOf("Row 3");
    player.Swipe(start, start + Vec2(0, 200), 0.1f);
    Step(10);
    // The finger itself accounts for only 200.
    EXPECT_GT(Scrolled(), 300);

    player.FingerDown(start);
    const float caughtAt = Scrolled();
    Step(10);
    EXPECT_EQ(Scrolled(), caughtAt);
    player.FingerUp(start);
    EXPECT_THAT(clicked, testing::IsEmpty());
}

TEST_F(GuiScrollView, TheBarMovesTheContentFollowsItsLengthAndHidesWhenAllFits) {
    // The view shows 400 of 2000, so the handle takes a fifth of the bar's 400.
    EXPECT_FLOAT_EQ(The<Rect>("Handle").Size().y, 80);
    // Gripped 30 off its middle, the handle must not jump to the pointer. It has 400 - 80 = 320 to
    // travel, so 160 is half of the 1600 that can be scrolled.
    const Vec2 offCentre = MiddleOf("Handle") + Vec2(0, 30);
    player.Drag(offCentre, offCentre - Vec2(0, 160));
    EXPECT_NEAR(Scrolled(), 800, 1);

    AddRows(16);
    EXPECT_NEAR(Scrolled(), 800, 1);
    // 36 rows leave 3200 to scroll. The content stays at 800, so the bar reads 1 - 800 / 3200.
    EXPECT_NEAR(The<ScrollBar>("Bar").Value(), 0.75f, 0.01f);

    canvas->Find("Rows")->DestroyChildren();
    AddRows(2);
    EXPECT_NEAR(Scrolled(), 0, 0.01f);
    EXPECT_FALSE(canvas->Find("Bar")->IsActive());
}

}  // namespace

}  // namespace velmora
