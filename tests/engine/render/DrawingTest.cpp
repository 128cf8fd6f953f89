/*
 * Checks drawing from sprites and cameras down to single batches, mostly by the colour of pixels
 * that were read back. Scene tests place objects, draw a frame with DrawnAt and look at further
 * points of the same frame with At. Tests of the lower level fill a DrawList for a small target,
 * hand it to the Gpu and count pixels. World, clip and target positions have y up, while rows of
 * Pixels run from the top, so the bottom row of a 10 by 10 target is row 9.
 */
#include <chrono>

#include "engine/platform/Display.h"
#include "engine/render/Gpu.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderTest.h"
#include "engine/scene/Routines.h"
#include "support/TemporaryFolder.h"

namespace velmora {
namespace {

using Drawing = RenderTest;

// Each change lets a stronger rule overturn the one before: creation puts green on top, depth red,
// order green, and the sorting layer red again.
TEST_F(Drawing, OrdersBySortingLayerThenOrderThenDepthThenCreation) {
    SpriteRenderer& red = AddSquare(RED);
    SpriteRenderer& green = AddSquare(GREEN);
    red.SetEnabled(false);
    EXPECT_EQ(DrawnAt({}), GREEN);
    // Enabling again must not count as being created later, or red would now cover green.
    red.SetEnabled(true);
    EXPECT_EQ(DrawnAt({}), GREEN);
    red.Object().SetPosition(Vec3(0, 0, -1));
    EXPECT_EQ(DrawnAt({}), RED);
    green.SetOrder(1);
    EXPECT_EQ(DrawnAt({}), GREEN);
    red.SetSortingLayerByName("HighlightObjectLayer");
    EXPECT_EQ(DrawnAt({}), RED);
    red.Object().Destroy();
    // The destroyed object leaves the scene with the step.
    Step();
    EXPECT_EQ(DrawnAt({}), GREEN);
    EXPECT_THROW(green.SetSortingLayerByName("Nowhere"), ContentError);
}

TEST_F(Drawing, KeepsManySpritesInOrderInOneBatchAndLeavesOutTheUnseen) {
    // The order falls as x grows, so the sprite added last is drawn first and x must fall along
    // the vertex list.
    for (int index = 0; index < 600; ++index) AddSquare(RED, {index * 0.01f, 0, 0}).SetOrder(-index);
    AddSquare(RED, {50, 0, 0});
    const DrawList& list = Recorded();
    EXPECT_EQ(list.Batches().size(), 1);
    ASSERT_EQ(list.Vertices().size(), 600 * 4);
    // Four vertices make a sprite, so this compares the first corner of neighbouring sprites.
    for (int index = 4; index < 600 * 4; index += 4) {
        ASSERT_LT(list.Vertices()[index].position.x, list.Vertices()[index - 4].position.x);
    }
}

TEST_F(Drawing, ShowsATextureUprightFlipsItAndFollowsItsUpdates) {
    const AssetRef<Texture> texture = Texture::From(Pixels({100, 100}, BLUE));
    // Position zero is the top left of the picture, so red belongs at negative x and positive y.
    texture->Update({}, Pixels({50, 50}, RED));
    SpriteRenderer& picture = AddSquare(WHITE);
    picture.SetSprite(Sprite::From(texture));
    EXPECT_EQ(DrawnAt({-0.25f, 0.25f}), RED);

    picture.SetFlipped(true);
    // The lower right quarter of the picture, which the flip shows at the lower left.
    texture->Update({50, 50}, Pixels({50, 50}, GREEN));
    EXPECT_EQ(DrawnAt({0.25f, 0.25f}), RED);
    EXPECT_EQ(At({-0.25f, -0.25f}), GREEN);
}

TEST_F(Drawing, TakesTheSmallestPageThatIsStillSharp) {
    Make(R"({"SpriteRenderer": {"sprite": "art/particles#disc"}})");
    // A larger camera size shows more of the world, so the disc covers fewer pixels and a smaller
    // page will do. From 12 to 40 the choice stays at the same page.
    for (const auto& [size, page] : {std::pair{2.0f, "-128-"}, {6.0f, "-64-"}, {12.0f, "-32-"}, {40.0f, "-32-"}}) {
        _camera->SetSize(size);
        EXPECT_THAT(Recorded().Batches().front().texture->Key(), testing::HasSubstr(page));
    }
}

TEST_F(Drawing, DecodesTheNewPagesOfAFrameTogetherAndNamesOneThatIsNoPicture) {
    const TemporaryFolder folder;
    const auto page = [&](const char* name, std::string_view bytes) {
        folder.Write(name, bytes);
        return std::make_shared<Texture>(folder.Path() / name);
    };
    const AssetRef<Texture> red = page("red.png", Pixels({64, 64}, RED).EncodePng());
    const AssetRef<Texture> green = page("green.png", Pixels({32, 32}, GREEN).EncodePng());
    AddSquare(WHITE, {-1, 0, 0}).SetSprite(Sprite::From(red));
    AddSquare(WHITE, {1, 0, 0}).SetSprite(Sprite::From(green));
    EXPECT_EQ(DrawnAt({-1, 0}), RED);
    EXPECT_EQ(At({1, 0}), GREEN);
    // A single frame with both sprites must have decoded both pages.
    EXPECT_FALSE(red->AwaitsDecoding());
    EXPECT_EQ(green->Size(), Vec2i(32, 32));

    // Its size can be read, but not its pixels.
    const std::string cut = Pixels({8, 8}, BLUE).EncodePng();
    // A good page waits in the same frame as the broken one, so the error has to pick out the
    // right name.
    AddSquare(WHITE, {3, 0, 0}).SetSprite(Sprite::From(page("blue.png", cut)));
    AddSquare(WHITE, {-3, 0, 0}).SetSprite(Sprite::From(page("broken.png", cut.substr(0, cut.size() / 2))));
    EXPECT_THAT([&] { Draw(); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr("broken.png")));
}

TEST_F(Drawing, ClipsWithYUpAndDrawsNothingThroughAnEmptyClip) {
    const AssetRef<Texture> target = Texture::Target({10, 10});
    DrawList list;
    list.BeginPass(target, Colour::BLACK);
    list.SetClip(Box{{0, 0}, {5, 3}});
    list.Fill(RED.ToColour());
    // The minimum lies above the maximum, so this clip holds no pixel. Swapping the corners into
    // order would let green through.
    list.SetClip(Box{{8, 8}, {2, 2}});
    list.Fill(GREEN.ToColour());
    Gpu::Get().Submit(list);
    const Pixels pixels = target->ReadPixels();
    // The first clip is 5 wide and 3 high, which gives 15 red pixels and leaves 85 of the 100
    // black.
    EXPECT_EQ(std::ranges::count(pixels.All(), RED), 15);
    EXPECT_EQ(std::ranges::count(pixels.All(), BLACK), 85);
    EXPECT_EQ(pixels.At({0, 9}), RED);
}

TEST_F(Drawing, CutsAnUprightQuadAtTheTargetsEdgeKeepingItsPictureAndLeavesOutOneBeyondIt) {
    const AssetRef<Texture> picture = Texture::From(Pixels({100, 10}, RED));
    picture->Update({50, 0}, Pixels({50, 10}, GREEN));
    const AssetRef<Texture> target = Texture::Target({10, 10});
    DrawList list;
    list.BeginPass(target, Colour::BLACK);
    // The vertical coordinates are swapped because y points up in the target but down in the
    // picture.
    const Box wholePicture{{0, 1}, {1, 0}};
    // Only x from 0 to 10 of this quad is on the target. That is its right half, so u must start
    // at 0.5 and the red left half must not show.
    list.AddQuad(picture.Get(), {{-10, 0}, {10, 10}}, wholePicture, {}, Colour::WHITE);
    list.AddQuad(picture.Get(), {{20, 0}, {30, 10}}, wholePicture, {}, Colour::WHITE);
    // Four corners are those of the first quad alone. The second starts at x = 20, beyond the
    // target's 10, and adds none.
    ASSERT_EQ(list.Vertices().size(), 4u);
    for (const Vertex& corner : list.Vertices()) {
        EXPECT_THAT(corner.position.x, testing::AnyOf(0, 10));
        EXPECT_THAT(corner.uv.x, testing::AnyOf(0.5f, 1));
    }
    Gpu::Get().Submit(list);
    EXPECT_EQ(std::ranges::count(target->ReadPixels().All(), GREEN), 100);
}

TEST_F(Drawing, CutsTrianglesAndTurnedQuadsAtTheTargetsEdgeAndLeavesOutWhatIsBeyondIt) {
    const AssetRef<Texture> target = Texture::Target({10, 10});
    DrawList list;
    list.BeginPass(target, Colour::BLACK);
    // The long side of the red triangle runs along x + y = 30, past the target's far corner at 20,
    // so cutting leaves the whole square: two triangles, or 6 indices. The green triangle lies
    // outside and adds none.
    const Vertex corners[] = {{{-10, -10}, RED, {}}, {{40, -10}, RED, {}},  {{-10, 40}, RED, {}},
                              {{20, 20}, GREEN, {}}, {{30, 20}, GREEN, {}}, {{20, 30}, GREEN, {}}};
    const int indices[] = {0, 1, 2, 3, 4, 5};
    list.AddTriangles(nullptr, corners, indices);
    EXPECT_EQ(list.Indices().size(), 6u);
    // Turned by 45 degrees around a point on the left edge, so the edge cuts through it.
    list.AddQuad(nullptr, Box::Around({}, {8, 8}), {}, Affine::From({0, 5}, 45, {1, 1}), Colour::WHITE);
    EXPECT_GT(list.Indices().size(), 6u);
    for (const int index : list.Indices()) {
        const Vec2 corner = list.Vertices()[index].position;
        EXPECT_TRUE(Box({}, {10, 10}).Contains(corner)) << corner.x << ", " << corner.y;
    }
    Gpu::Get().Submit(list);
    const Pixels pixels = target->ReadPixels();
    EXPECT_EQ(pixels.At({0, 5}), WHITE);
    EXPECT_EQ(pixels.At({9, 9}), RED);
}

TEST_F(Drawing, HandsOverAListInPartsWithOtherDrawingBetweenAsItWouldWhole) {
    const AssetRef<Texture> light = Texture::Target({10, 10});
    const AssetRef<Texture> screen = Texture::Target({10, 10});
    DrawList list;
    list.BeginPass(light, Colour::BLACK);
    list.Fill(RED.ToColour());
    list.BeginPass(screen, Colour::WHITE);
    list.SetClip(Box{{0, 0}, {10, 5}});
    list.Fill(GREEN.ToColour());
    list.SetClip(Box{{0, 5}, {10, 10}});
    list.Fill(Colour::WHITE, light.Get());
    list.SetClip(Box{{0, 0}, {2, 2}});
    list.Fill(BLUE.ToColour());
    const std::size_t split = list.FirstBatchReadingTarget();
    // Batch 0 fills the light and batch 1 the green half. Batch 2 is the first to read the light's
    // target.
    ASSERT_EQ(split, 2u);

    Gpu::Get().Submit(list);
    const Pixels whole = screen->ReadPixels();
    EXPECT_EQ(std::ranges::count(whole.All(), RED), 50);
    // The green half has 50 pixels, of which the blue square takes 4.
    EXPECT_EQ(std::ranges::count(whole.All(), GREEN), 46);
    EXPECT_EQ(whole.At({0, 9}), BLUE);

    Gpu::Get().Submit(list, 0, split);
    DrawList between;
    between.BeginPass(Texture::Target({4, 4}), Colour::BLACK);
    between.Fill(BLUE.ToColour());
    Gpu::Get().Submit(between);
    // The second part starts in the middle of the screen's pass. It must return to that target and
    // its clip without clearing, or the green from the first part would be lost.
    Gpu::Get().Submit(list, split, list.Batches().size());
    EXPECT_TRUE(std::ranges::equal(screen->ReadPixels().All(), whole.All()));

    DrawList unlit;
    unlit.BeginPass(screen, Colour::WHITE);
    unlit.Fill(GREEN.ToColour());
    // With no batch that reads a target, the split falls at the end, so the first part is the
    // whole list.
    EXPECT_EQ(unlit.FirstBatchReadingTarget(), unlit.Batches().size());
}

TEST_F(Drawing, CapturesOneLayerWithStraightAlphaAndShowsTheCaptureUndarkened) {
    AddSquare({255, 0, 0, 128}).Object().SetLayer(3);
    AddSquare(GREEN, {0.7f, 0, 0});
    const auto* capture = Make(R"({"Camera": {"size": 1, "layers": [3], "targetSize": [100, 100], "lit": false}})")
                              ->GetComponent<Camera>();
    // A second camera must not take over as the main one.
    EXPECT_EQ(Camera::Main(), _camera);

    const Pixels pixels = capture->Capture();
    // Straight alpha keeps red at 255 beside an alpha of 128, where a premultiplied picture would
    // hold 128.
    EXPECT_THAT(pixels.At({50, 50}), IsAbout({255, 0, 0, 128}));
    EXPECT_EQ(pixels.At({90, 50}).a, 0);

    AddSquare(WHITE, {-3, 0, 0}).SetSprite(Sprite::From(capture->Target()));
    // Over black, 255 at half alpha gives 128. Applying alpha twice would give about 64.
    EXPECT_THAT(DrawnAt({-3, 0}), IsAbout({128, 0, 0}));
}

TEST_F(Drawing, FollowsTheWindowsSize) {
    _camera->Object().SetPosition(Vec2(10, 20));
    AddSquare(RED, {18, 24, 0});
    Display::SetResolution({1920, 1080}, EWindowMode::Windowed);
    Engine::Get().Step(FRAME_SECONDS, EDraw::Yes);
    // The view reaches 5 units above the camera at y = 20, so y = 25 is the top edge, and the
    // camera's x is the middle column.
    EXPECT_EQ(_camera->WorldToScreen({10, 25}), Vec2(960, 1080));
    EXPECT_LT(glm::distance(_camera->ScreenToWorld({}), _camera->VisibleArea().min), 1e-4f);
    EXPECT_EQ(DrawnAt({18, 24}), RED);
}

TEST_F(Drawing, ALineThatDoublesBackHasNoSpike) {
    // The legs meet at about 2 degrees, where a plain mitre of this width would reach some 12
    // units past the turn. The repeated point adds a segment without a direction.
    Make(R"({"LineRenderer": {"points": [[-3, 0], [0, 0], [0, 0], [-3, 0.1]], "width": 0.4, "colour": "#ff0000"}})");
    EXPECT_EQ(DrawnAt({-1, -0.15f}), RED);
    EXPECT_EQ(At({0.15f, 0}), RED);
    // Half the width is 0.2, so the line may cover 0.15 beyond the turn but not 0.25.
    EXPECT_EQ(At({0.25f, 0}), BLACK);
}

Routine QuitAfter(int frames) {
    while (frames-- > 0) co_await NextFrame();
    Engine::Quit();
}

TEST_F(Drawing, RunsNoFasterThanTheFrameRateCap) {
    // Drawing once beforehand keeps the work of a first frame out of the measured time, where it
    // could hide a cap that does nothing.
    Draw();
    Display::SetFrameRateCap(20);
    Routines::Start(QuitAfter(5));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Engine::Get().Run(), EXIT_SUCCESS);
    // At 20 frames a second a frame lasts 50 ms. Five frames have four full gaps between them,
    // hence 200 ms, and a slow machine cannot fail a lower bound.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
}

TEST(Texture, OutlivesTheEngineAndServesTheNext) {
    // Made before any engine runs. Each Stage below starts and ends one, so the second run must be
    // able to show the texture after the first engine has gone.
    const AssetRef<Texture> texture = Texture::From(Pixels({100, 100}, RED));
    for (int run = 0; run < 2; ++run) {
        Stage stage({.title = "Test"});
        stage.Make(R"({"Camera": {}, "SpriteRenderer": {}})")
            ->GetComponent<SpriteRenderer>()
            ->SetSprite(Sprite::From(texture));
        EXPECT_EQ(Engine::Get().Screenshot().At({640, 360}), RED);
    }
}

TEST(Display, ThatIsMissingIsNamedAsTheCause) {
    setenv("SDL_VIDEODRIVER", "none", true);
    EXPECT_THAT([] { Display("Test", {640, 360}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no display")));
}

}  // namespace

}  // namespace velmora
