/*
 * Checks that pictures rebuilt for interface previews fit the frame they are given. The same
 * utility is fed once with hand-written sprite layers and once with an entity placed in the
 * editor, while a skeleton figure is scaled by a routine that runs over several frames. Results
 * are read from the built children's rectangles, scales and drawn bounds.
 */
#include "core/util/RoutineAssistant.h"
#include "engine/animation/FigureGraphic.h"
#include "engine/gui/graphics/Image.h"
#include "engine/render/Sprite.h"
#include "harness/Journey.h"
#include "harness/Maps.h"
#include "map/entities/Entity.h"
#include "map/rendering/IIndividuallyRecolourable.h"
#include "ui/InterfaceTest.h"
#include "ui/previews/SkeletonUIResizeHelper.h"
#include "ui/previews/UILayeredSpriteUtility.h"

namespace velmora {

namespace {

class Preview : public InterfaceTest {};

TEST_F(Preview, FitsTheLargestLayerAndPutsTheFirstInFront) {
    const auto small = Assets::Require<Sprite>("art/ui/glyphs#XBOX_A");
    const auto large = Assets::Require<Sprite>("art/ui/menu#gust");
    const Ref parent = Show(R"({"Rect": {"anchor": "Centre", "size": 100}})");
    std::vector<LayeredSubSpriteData> layers{{.Sprite = small, .Offset = {1.5f, 0, 0}, .Flipped = true},
                                             {.Sprite = large}};
    ASSERT_EQ(UILayeredSpriteUtility::CreateSpritesFromDataList(layers, parent, nullptr), EResultCode::Success);
    // Children are made in reverse of the list: child 0 is the large sprite listed last, and child
    // 1 the small one listed first, which is therefore drawn on top.
    EXPECT_NEAR(Rect::Of(*parent->Child(0)).Size().x, 80, 0.01);
    EXPECT_NEAR(Rect::Of(*parent->Child(0)).Size().y, 40, 0.01);
    // The offset of 1.5 is in sprite units and is scaled along with the layers, here to 20.
    EXPECT_NEAR(parent->Child(1)->LocalPosition().x, 20, 0.01);
    // Flipping mirrors the x scale and leaves the offset's sign alone.
    EXPECT_EQ(parent->Child(1)->LocalScale().x, -1);

    // One layer without a sprite fails the whole call, even though the other layer is usable.
    layers.front().Sprite = nullptr;
    EXPECT_EQ(UILayeredSpriteUtility::CreateSpritesFromDataList(layers, parent, nullptr), EResultCode::Failed);
}

TEST_F(Preview, FitsAFigureIntoItsFrameUnlessThatHasGone) {
    for (const bool keepsFrame : {true, false}) {
        const Ref frame = Show(R"({"Rect": {"anchor": "Centre", "size": 100}})");
        const Ref scaler = Show(R"({"Rect": {}, "children": [{"Rect": {"anchor": "Centre"},
            "FigureGraphic": {"rig": "skeletons/human", "skins": ["FV/bodies/gent"], "clip": "idle-01"}}]})");
        FigureGraphic* const figure = scaler->GetComponentBelow<FigureGraphic>();
        RoutineAssistant::AssistRoutine(SkeletonUIResizeHelper::Resize(figure, &Rect::Of(*frame), 15));
        // The frame goes after the routine has been started but before it has settled, so the
        // routine has to notice the loss by itself.
        if (!keepsFrame) frame->Destroy();
        Settle();
        if (!keepsFrame) {
            // With no frame to fit, the scaler keeps its original scale, and there is no fitted
            // size to measure.
            EXPECT_EQ(scaler->LocalScale(), Vec2(1));
            continue;
        }
        // The drawn bounds are local to the figure, so they are brought into world space before
        // being compared with the frame.
        const Box drawn = figure->Object().LocalToWorld().Enclose(figure->DrawnBounds());
        EXPECT_TRUE(Rect::Of(*frame).ScreenBounds().Contains(drawn));
        // The frame's 100 less the 15 passed to Resize leaves 85.
        EXPECT_NEAR(drawn.Size().y, 85, 3);
    }
}

TEST(EntityPreview, RebuildsAPlacedThingWithinItsFrame) {
    Play([](Journey& game) {
        OpenEditor(game);
        const Ref<Entity> barrel = Place(game, "barrel", {0, 0});
        const Ref frame = game.Make(R"({"include": "widgets/card", "Rect": {"position": [200, 0], "size": 100}})",
                                    UIAssistant::CanvasObject());
        ASSERT_EQ(UILayeredSpriteUtility::CreateLayeredUISprite(barrel->GetComponent<IRendererTouchpoint>(), frame),
                  EResultCode::Success);
        game.Step();
        EXPECT_EQ(frame->ChildCount(), 3);
        // Each child is checked by itself, so a single layer sticking out of the frame fails the
        // test.
        for (SceneObject* layer : frame->Children())
            EXPECT_TRUE(Rect::Of(*frame).ScreenBounds().Contains(Rect::Of(*layer).ScreenBounds()));
        game.Screenshot("entity-preview");
    });
}

}  // namespace

}  // namespace velmora
