/*
 * Checks how an Image is painted by reading single pixels back from a screenshot. The fixture
 * first shows an Image without fields as a backdrop, and the tests expect white wherever their own
 * objects leave it uncovered. Scenes are anchored at the bottom left, so sizes in the JSON and
 * sampled points count from the same corner once At has flipped the rows.
 */
#include "engine/gui/controls/Button.h"
#include "engine/gui/graphics/Image.h"
#include "support/GuiTest.h"

namespace velmora {
namespace {

constexpr Rgba RED{255, 0, 0, 255};
constexpr Rgba BLUE{0, 0, 255, 255};
constexpr Rgba WHITE{255, 255, 255, 255};

class GuiImage : public GuiTest {
protected:
    GuiImage() { Show(R"({"Image": {}})"); }

    /// With y up, like the screen.
    static Rgba At(const Pixels& picture, Vec2i point) { return picture.At({point.x, picture.Size().y - 1 - point.y}); }
};

TEST_F(GuiImage, IsStretchedFittedFilledOrTiled) {
    Pixels halves({100, 100}, BLUE);
    halves.Paste({0, 0}, Pixels({50, 100}, RED));
    // Colours expected at x = 50, 150, 250 and 350 across a rectangle 400 wide. Keeping the aspect
    // draws the square texture 200 wide, from 100 to 300; a fill of 0.75 covers 300, so 100 stay
    // bare at the far side; tiles of 200 repeat red and blue every 100.
    const std::pair<const char*, std::array<Rgba, 4>> cases[] = {
        {R"({})", {RED, RED, BLUE, BLUE}},
        {R"({"keepAspect": true})", {WHITE, RED, BLUE, WHITE}},
        {R"({"fill": 0.75})", {RED, RED, BLUE, WHITE}},
        {R"({"fill": 0.75, "fillsFrom": "Right"})", {WHITE, RED, BLUE, BLUE}},
        {R"({"tile": 200})", {RED, BLUE, RED, BLUE}},
    };
    for (const auto& [fields, colours] : cases) {
        SCOPED_TRACE(fields);
        SceneObject* const object =
            Show(fmt::format(R"({{"Rect": {{"anchor": "BottomLeft", "size": [400, 200]}}, "Image": {}}})", fields));
        object->GetComponent<Image>()->SetTexture(Texture::From(halves));
        const Pixels picture = Engine::Get().Screenshot();
        for (int quarter = 0; quarter < 4; ++quarter)
            EXPECT_EQ(At(picture, {50 + 100 * quarter, 100}), colours[quarter]);
        // A picture left behind would still cover points at which the next case expects white.
        object->Destroy();
    }
}

TEST_F(GuiImage, IsClippedByMasksAndFadedByGroupsButWhatIsOnTopOnlyFaded) {
    // A size adds to the parent's on a stretched axis, so the first child would also cover x = 120
    // if the mask did not cut it at 100. The second keeps the parent's size and moves to 300 to
    // 400, far outside the mask.
    Show(R"({"Rect": {"anchor": "BottomLeft", "size": 100}, "Mask": {}, "GraphicGroup": {"opacity": 0.5}, "children": [
        {"Rect": {"size": 100}, "Image": {"colour": "#000000"}},
        {"Rect": {"position": [300, 0]}, "OnTop": {}, "Image": {"colour": "#000000"}}]})");
    const Pixels picture = Engine::Get().Screenshot();
    // Black at half opacity over white gives 127.5, hence 128 with a tolerance.
    EXPECT_NEAR(At(picture, {50, 50}).r, 128, 2);
    EXPECT_EQ(At(picture, {120, 50}), WHITE);
    EXPECT_NEAR(At(picture, {350, 50}).r, 128, 2);
}

TEST_F(GuiImage, ShowsTheStateOfItsControlAndPassesColourAndOffsetToItsContent) {
    // The style's own red replaces the green of "like", whose other fields stay in force. Pressed
    // names no contentColour, so the child returns to the normal blue instead of keeping the white
    // of hover, and its offset of 100 carries it from the left half to the right.
    Show(R"({"name": "It", "Rect": {"anchor": "BottomLeft", "size": 200}, "Button": {}, "Image": {"style": {
        "like": {"normal": {"colour": "#00ff00", "contentColour": "#0000ff"}, "pressed": {"contentOffset": [100, 0]}},
        "normal": {"colour": "#ff0000"}, "hover": {"contentColour": "#ffffff"}}},
        "children": [{"Rect": {"anchor": "StretchLeft", "size": [100, 0]}, "Image": {"content": true}}]})");
    const auto halves = [] {
        const Pixels picture = Engine::Get().Screenshot();
        return std::pair(At(picture, {50, 100}), At(picture, {150, 100}));
    };
    EXPECT_EQ(halves(), std::pair(BLUE, RED));
    player.MoveTo("It");
    EXPECT_EQ(halves(), std::pair(WHITE, RED));
    player.MouseDown();
    EXPECT_EQ(halves(), std::pair(RED, BLUE));
}

}  // namespace

}  // namespace velmora
