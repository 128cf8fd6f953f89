/*
 * Checks where rectangles end up once anchors, canvas scale, layout groups and fitters have had
 * their say. Scenes come from JSON, and edges are compared as left, bottom, right, top in screen
 * pixels with y up. On the 1920 by 1080 screen one canvas unit is one pixel, so expected numbers
 * can be worked out from the JSON. Changes made after the first layout show up after a step, a
 * resize or an explicit settling.
 */
#include "engine/gui/graphics/Graphic.h"
#include "support/GuiTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;

/// Stands for wrapping text: the narrower, the higher.
class Prose final : public Graphic {
public:
    float PreferredWidth() const override { return 1000; }
    float PreferredHeight() const override {
        // The counter lets a test prove that a settled layout asks no more; it is mutable because
        // measuring is const.
        ++timesMeasured;
        // At a width of 250 this is 20 * ceil(4) = 80.
        return 20 * std::ceil(1000 / Area().Size().x);
    }
    void Draw(DrawList&, const Brush&) override {}

    mutable int timesMeasured = 0;
};

class GuiLayout : public GuiTest {
protected:
    // The scenes name Prose as a component, so the type has to be registered before one is parsed.
    GuiLayout() { TypeRegistry::Get().Add<Prose>(); }
};

TEST_F(GuiLayout, AnchorsAndMarginsPlaceARectangle) {
    // Four margins read left, top, right, bottom, while the edges start left, bottom: 10, 20, 30,
    // 40 gives a right edge of 1920 - 30 = 1890 and a top of 1080 - 20 = 1060. A corner anchor
    // also sets the pivot, so a position of 24, -24 offsets the rectangle's own top left corner.
    const std::pair<const char*, std::array<int, 4>> cases[] = {
        {R"({})", {0, 0, 1920, 1080}},
        {R"({"margin": [10, 20, 30, 40]})", {10, 40, 1890, 1060}},
        {R"({"anchor": "TopLeft", "position": [24, -24], "size": [200, 80]})", {24, 976, 224, 1056}},
        {R"({"anchor": "BottomRight", "margin": 20, "size": 100})", {1800, 20, 1900, 120}},
        {R"({"anchor": "StretchTop", "margin": [10, 0], "size": [0, 80]})", {10, 1000, 1910, 1080}},
        {R"({"pivot": [0, 0], "anchor": "Centre", "size": 100})", {960, 540, 1060, 640}},
    };
    for (const auto& [rect, edges] : cases) {
        SCOPED_TRACE(rect);
        SceneObject* const group = Show(fmt::format(R"({{"children": [{{"name": "It", "Rect": {}}}]}})", rect));
        EXPECT_EQ(EdgesOf("It"), edges);
        group->Destroy();
    }
}

TEST_F(GuiLayout, TheCanvasScalesByHeightUntilTheScreenIsNarrowerThanFourByThree) {
    Show(R"({"name": "Corner", "Rect": {"anchor": "TopRight", "size": 108}})");
    // The scale is height / 1080 down to a ratio of 4:3, and width / 1440 below it. At 720 by 1000
    // this makes 108 * 720 / 1440 = 54, where the height alone would give 100.
    const std::pair<Vec2i, int> cases[] = {
        {{960, 720}, 72}, {{2520, 1080}, 108}, {{2560, 1440}, 144}, {{720, 1000}, 54}};
    for (const auto& [screen, side] : cases) {
        Resize(screen);
        EXPECT_THAT(EdgesOf("Corner"), ElementsAre(screen.x - side, screen.y - side, screen.x, screen.y));
    }
}

TEST_F(GuiLayout, MovingTheObjectMovesItsRectangleForGood) {
    const auto marker = Template::Parse("marker", R"({"name": "It", "Rect": {"anchor": "BottomLeft", "size": 10}})");
    SceneObject* const object = marker->Instantiate({Vec3(300, 200, 0), canvas});
    EXPECT_EQ(The<Rect>("It").AnchoredPosition(), Vec2(300, 200));

    object->SetPosition(Vec2(500, 400));
    // Halving the screen places everything anew. The rectangle comes out at half of 500, 400, so
    // the position was taken over as its anchored position and not overwritten by the old one.
    Resize({960, 540});
    EXPECT_THAT(EdgesOf("It"), ElementsAre(250, 200, 255, 205));
}

TEST_F(GuiLayout, ARowSharesWhatIsLeftAndFollowsItsChildren) {
    Show(R"({"name": "Row", "Rect": {"anchor": "BottomLeft", "size": [640, 100]},
        "HorizontalLayout": {"padding": 10, "spacing": 10}, "children": [
        {"name": "Fixed", "Rect": {"size": [200, 40]}},
        {"name": "Late", "active": false, "Rect": {"size": [90, 0]}},
        {"name": "Badge", "Rect": {"anchor": "TopRight", "size": 20}, "LayoutItem": {"ignore": true}},
        {"name": "One", "LayoutItem": {"flexible": [1, 0]}},
        {"name": "Three", "LayoutItem": {"flexible": [3, 0]}}]})");
    // Padding leaves 620 of the 640. The fixed 200 and two gaps of 10 go off, and the remaining
    // 400 are shared 1:3 as 100 and 300. The inactive child and the ignored badge take neither
    // room nor a gap.
    EXPECT_THAT(EdgesOf("Fixed"), ElementsAre(10, 30, 210, 70));
    EXPECT_THAT(EdgesOf("One"), ElementsAre(220, 10, 320, 90));
    EXPECT_THAT(EdgesOf("Three"), ElementsAre(330, 10, 630, 90));
    EXPECT_THAT(EdgesOf("Badge"), ElementsAre(620, 80, 640, 100));

    canvas->Find("Late")->SetActive(true);
    canvas->Find("Fixed")->Destroy();
    Step(2);
    EXPECT_THAT(EdgesOf("Late"), ElementsAre(10, 10, 100, 90));

    // Late now has the width that Fixed had, so One returns to 220 to 320, this time by settling
    // alone, without a step.
    The<Rect>("Late").SetSizeOffset({200, 0});
    Layouts::Settle();
    EXPECT_THAT(EdgesOf("One"), ElementsAre(220, 10, 320, 90));
}

TEST_F(GuiLayout, AGridWrapsAtItsWidthAndAFitterTakesItsHeight) {
    Show(R"({"name": "Grid", "Rect": {"anchor": "TopLeft", "size": [340, 0]}, "SizeFitter": {"height": true},
        "GridLayout": {"cell": [100, 50], "spacing": 10, "padding": 10}, "children": [{}, {}, {}, {"name": "Fourth"}]})");
    // Three cells and two gaps need 320, exactly what the padding leaves of 340, so the fourth
    // wraps. Two rows make 10 + 50 + 10 + 50 + 10 = 130.
    EXPECT_THAT(EdgesOf("Fourth"), ElementsAre(10, 960, 110, 1010));
    EXPECT_EQ(The<Rect>("Grid").Size().y, 130);

    // Four cells need 430, which 450 less the padding just holds. The height of 0 set here is
    // replaced by the fitter.
    The<Rect>("Grid").SetSizeOffset({450, 0});
    Step();
    EXPECT_THAT(EdgesOf("Fourth"), ElementsAre(340, 1020, 440, 1070));
    EXPECT_EQ(The<Rect>("Grid").Size().y, 70);
}

TEST_F(GuiLayout, WidthsSettleBeforeHeightsAlsoWhileHiddenAndThenRest) {
    SceneObject* const box = Show(R"({"name": "Box", "active": false, "Rect": {"anchor": "Centre", "size": [350, 0]},
        "VerticalLayout": {}, "SizeFitter": {"height": true}, "children": [
        {"HorizontalLayout": {}, "children": [
            {"Rect": {"size": [100, 30]}},
            {"name": "Words", "Prose": {}, "LayoutItem": {"flexible": [1, 0]}}]}]})");
    // The row gives Words the 250 left of 350, and only with that width is its height of 80 known.
    // Measuring before the widths are final would give another height.
    Layouts::SettleNow(*box);
    EXPECT_EQ(The<Rect>("Box").Size(), Vec2(350, 80));

    box->SetActive(true);
    Step();
    const int measured = The<Prose>("Words").timesMeasured;
    // Neither a layout elsewhere nor moving the box changes the width of Words, so nothing may
    // measure it again.
    Show(R"({"VerticalLayout": {}, "children": [{}]})");
    The<Rect>("Box").SetAnchoredPosition({40, 40});
    Step(3);
    EXPECT_EQ(The<Prose>("Words").timesMeasured, measured);
}

}  // namespace

}  // namespace velmora
