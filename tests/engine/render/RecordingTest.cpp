/*
 * Records frames on one thread and again split among several, and demands identical vertices,
 * indices and batches. The fixture fills a scene from fixed random seeds, takes the frame of one
 * thread as the reference and compares the pieced frames with it. One test leaves the scene aside
 * and drives the draw list by hand, cutting a fixed list of steps at each possible place and
 * joining the segments again. The last one puts a renderer that throws among many that work.
 */
#include <functional>

#include "engine/base/Random.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderTest.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/tiles/TileGrid.h"
#include "engine/render/tiles/Tilemap.h"
#include "support/RecordedFrame.h"

namespace velmora {
namespace {

class Recording : public RenderTest {
protected:
    /// Records the same frame on one thread and in pieces of every size, and expects the same bytes each time.
    void ExpectTheSameFrameInPieces() {
        const RecordedFrame whole = RecordedFrame::On(1);
        // Two empty frames would be equal in any number of pieces and prove nothing.
        ASSERT_FALSE(whole.vertexBytes.empty());
        // The first pair shares work at the queue's own threshold, the others at zero, with four,
        // three and two threads, so that the cuts fall at different places.
        for (const auto [threads, leastWork] :
             {std::pair{4, RenderQueue::LEAST_SHARED_WORK}, {4, 0u}, {3, 0u}, {2, 0u}}) {
            const RecordedFrame pieced = RecordedFrame::On(threads, leastWork);
            // Compared on its own because a failure here prints both counts, while the comparison
            // of whole frames can only say that they differ.
            EXPECT_EQ(pieced.batches.size(), whole.batches.size()) << threads << " threads, " << leastWork;
            EXPECT_TRUE(pieced == whole) << threads << " threads sharing " << leastWork;
        }
    }

    const AssetRef<Sprite>& AnyThing() const { return Random::Pick(_things); }

private:
    // Filled once for each test, after the base class has been constructed. The cast below is
    // unchecked, so the sheet may hold nothing but sprites.
    std::vector<AssetRef<Sprite>> _things = [] {
        std::vector<AssetRef<Sprite>> things;
        for (const auto& [name, sprite] : Assets::Require<SpriteSheet>("art/things/common")->SubAssets())
            things.push_back(std::static_pointer_cast<Sprite>(sprite));
        return things;
    }();
};

TEST_F(Recording, InPiecesGivesTheFrameOfOneThreadForAViewFullOfSprites) {
    // The seed fixes the scene, so that a failure can be repeated.
    Random::Seed(3);
    _camera->SetSize(30);
    const Box view = _camera->VisibleArea();
    for (int index = 0; index < 9000; ++index) {
        // Places reach two units past each edge of the view, so that sprites inside, across and
        // outside the border all occur. The height also serves as depth.
        const float y = Random::Float(view.min.y - 2, view.max.y + 2);
        SpriteRenderer& renderer = AddSquare(WHITE, {Random::Float(view.min.x - 2, view.max.x + 2), y, y});
        renderer.SetSprite(AnyThing());
        renderer.SetFlipped(index % 7 == 0);
        if (index % 11 == 0) renderer.Object().SetLocalRotation(Random::Float(0, 360));
    }
    ExpectTheSameFrameInPieces();
    StepSeconds(0.5f);
    // Compares once more after time has moved on, so that the match does not hold for the first
    // frame alone.
    ExpectTheSameFrameInPieces();
}

// The workers record the view while the step's thread records the light map, which comes before it in the list.
TEST_F(Recording, InPiecesGivesTheFrameOfOneThreadBesideALightMap) {
    Random::Seed(4);
    _camera->SetSize(30);
    const Box view = _camera->VisibleArea();
    for (int index = 0; index < 6000; ++index) {
        const float y = Random::Float(view.min.y, view.max.y);
        AddSquare(WHITE, {Random::Float(view.min.x, view.max.x), y, y}).SetSprite(AnyThing());
    }
    for (int index = 0; index < 40; ++index) {
        const Vec2 place{Random::Float(view.min.x, view.max.x), Random::Float(view.min.y, view.max.y)};
        Make(R"({"Light": {"radii": [1, 5], "angles": [200, 360], "colour": "#ff8040"}})")->SetLocalPosition(place);
    }
    const RecordedFrame whole = RecordedFrame::On(1);
    // Checked before the first pass is read: with fewer passes the index below would be out of
    // range, and without lights there would be no second list to record beside the view.
    ASSERT_EQ(whole.passes.size(), 2u);
    EXPECT_GT(whole.passes[0].batchCount, 0u);
    ExpectTheSameFrameInPieces();
}

// Batches break at changes of page, blend and clip, and a glow with nothing to show still breaks one: where a piece
// ends must not change that.
TEST_F(Recording, InPiecesBreaksAndJoinsBatchesAsOneThreadWould) {
    Random::Seed(5);
    auto* ground = Make(R"({"TileGrid": {}, "Tilemap": {}})")->GetComponent<Tilemap>();
    // Covers 25 by 25 cells. Every third column is red, such as x = -12, -9 and 0, and the rest
    // are white, so neighbours differ in tint.
    for (int x = -12; x <= 12; ++x) {
        for (int y = -12; y <= 12; ++y)
            ground->SetTile({x, y}, Assets::Require<RuleTile>("GroundTile"), x % 3 ? Colour::WHITE : RED.ToColour());
    }
    const char* const layers[] = {"Default", "HiddenObjectLayer", "HighlightObjectLayer"};
    for (int index = 0; index < 1500; ++index) {
        SpriteRenderer& renderer = AddSquare(index % 5 ? GREEN : BLUE, {Random::Float(-9, 9), Random::Float(-6, 6), 0});
        if (index % 3 == 0) renderer.SetSprite(AnyThing());
        // Index 0 goes to the second layer, 97 to the third, 194 to the second again, and all that
        // are no multiple of 97 stay in the first.
        renderer.SetSortingLayerByName(layers[index % 97 == 0 ? 1 + index % 2 : 0]);
        // The cast cuts off the fraction, which leaves few distinct orders. Many things therefore
        // share one, and their ties must be settled alike however the frame is split.
        renderer.SetOrder(static_cast<int>(Random::Float(0, 4)));
        if (index % 50 == 0) {
            auto& glow = *Make(R"({"ParticleSystem": {"rate": 30, "lifetime": 1, "glows": true}})",
                               Vec3(Random::Float(-5, 5), Random::Float(-4, 4), 0))
                              ->GetComponent<ParticleSystem>();
            glow.SetOrder(renderer.Order());
            // Glows at 0, 100, 200 and so on are stopped, those at 50, 150 and so on keep running,
            // so both empty and filled glows stand between the sprites.
            if (index % 100 == 0) glow.Stop();
        }
        if (index % 300 == 0) {
            auto& line = *Scene::CreateObject("Line")->AddComponent<LineRenderer>();
            line.SetPoints({{-8, Random::Float(-4, 4)}, {0, 0}, {8, Random::Float(-4, 4)}});
            line.SetOrder(renderer.Order());
        }
    }
    // Gives the running glows time to emit before the frame is recorded.
    StepSeconds(1);
    ExpectTheSameFrameInPieces();
}

// Checks the joining itself without threads: the same steps go once into one list and once into a
// list and two segments, for every pair of cuts.
TEST_F(Recording, AJoinedSegmentGivesTheBytesOfOneListWhereverItBegins) {
    const AssetRef<Texture> page = Texture::From(Pixels({4, 4}, WHITE));
    const AssetRef<Texture> other = Texture::From(Pixels({4, 4}, RED));
    const Vertex corner{{0, 0}, WHITE, {0, 0}};
    const std::vector<Vertex> crossing{
        corner, {{-30, 0}, GREEN, {1, 0}}, {{0, 30}, BLUE, {0, 1}}, {{3, 3}, RED, {1, 1}}};
    // Two triangles that share corners 0 and 2. The indices count from the first vertex of the
    // shape itself, not of the list.
    const std::vector<int> fan{0, 1, 2, 0, 2, 3};
    const std::vector<std::function<void(DrawList&)>> steps{
        [&](DrawList& list) { list.AddQuad(page.Get(), Box::Around({}, {1, 1}), {{0, 0}, {1, 1}}, {}, Colour::WHITE); },
        [&](DrawList& list) {
            list.AddQuad(page.Get(), Box::Around({1, 1}, {1, 1}), {{0, 0}, {1, 1}}, {}, Colour::WHITE);
        },
        // A glow with nothing to show still ends the batch.
        [](DrawList& list) { list.SetBlend(EBlend::Add); },
        [](DrawList& list) { list.SetBlend(EBlend::Normal); },
        [&](DrawList& list) { list.AddTriangles(page.Get(), crossing, fan); },
        [&](DrawList& list) { list.AddTriangles(other.Get(), crossing, fan, {}, RED.ToColour()); },
        [](DrawList& list) { list.SetClip(Box{{0, 0}, {50, 50}}); },
        [&](DrawList& list) {
            list.AddQuad(other.Get(), Box::Around({}, {2, 2}), {{0, 0}, {1, 1}}, {}, Colour::WHITE);
        },
        [](DrawList& list) { list.SetClip(std::nullopt); },
        [](DrawList& list) { list.SetTint(GREEN.ToColour()); },
        [&](DrawList& list) {
            list.AddQuad(other.Get(), Box::Around({}, {3, 1}), {{0, 0}, {1, 1}}, {}, Colour::WHITE);
        },
        [&](DrawList& list) { list.AddQuad(page.Get(), Box::Around({}, {1, 3}), {{0, 0}, {1, 1}}, {}, Colour::WHITE); },
        [&](DrawList& list) { list.AddTriangles(page.Get(), crossing, fan); },
    };
    // Vertices are compared as raw bytes, so even the smallest rounding difference counts. Of the
    // batches only the number is taken here; their fields are compared separately below.
    const auto bytesOf = [](const DrawList& list) {
        const auto vertices = std::as_bytes(list.Vertices());
        return std::tuple{std::vector(vertices.begin(), vertices.end()),
                          std::vector(list.Indices().begin(), list.Indices().end()), list.Batches().size()};
    };
    // Only the first list begins the pass and sets the view. The segments have to take both over
    // from the list they continue.
    const auto begin = [](DrawList& list) {
        list.BeginPass(nullptr, Colour::BLACK);
        list.SetView(Affine::From({}, 0, {10, 10}));
    };
    DrawList whole;
    begin(whole);
    for (const auto& step : steps) step(whole);
    // The six are: both first quads; the triangles after the empty glow; the triangles on the
    // other page; the clipped quad; the quad after the clip is lifted; and the last quad with the
    // triangles that follow on the same page.
    ASSERT_EQ(whole.Batches().size(), 6u);

    // Every place of one cut, and of two.
    for (std::size_t first = 0; first <= steps.size(); ++first) {
        // The second cut starts at the first, so the middle segment may be empty, and so may the
        // beginning or the end. The 13 steps give 14 places and 105 pairs.
        for (std::size_t second = first; second <= steps.size(); ++second) {
            DrawList list;
            begin(list);
            std::array<DrawList, 2> segments;
            for (std::size_t step = 0; step < first; ++step) steps[step](list);
            // A segment starts from the state its predecessor has reached, so the predecessor must
            // already hold its steps. With the first cut at 7, the clip is set in the list and the
            // quad that needs it lands in the segment.
            segments[0].BeginSegment(list);
            for (std::size_t step = first; step < second; ++step) steps[step](segments[0]);
            segments[1].BeginSegment(segments[0]);
            for (std::size_t step = second; step < steps.size(); ++step) steps[step](segments[1]);
            // The elements of a braced list are evaluated from left to right, so the segments are
            // joined in drawing order, which decides where each one lies in the list.
            const std::array joints{list.Join(segments[0]), list.Join(segments[1])};
            // Copied last to first on purpose: once the joints are known, the order of copying
            // must not matter.
            for (int index : {1, 0}) list.CopySegment(segments[index], joints[index]);
            ASSERT_EQ(bytesOf(list), bytesOf(whole)) << "cut before steps " << first << " and " << second;
            // Equal bytes and an equal number of batches could still hide a batch with a wrong
            // range or state, so each field is compared.
            ASSERT_TRUE(std::ranges::equal(list.Batches(), whole.Batches(),
                                           [](const auto& one, const auto& other) {
                                               return std::tie(one.texture, one.blend, one.clip, one.firstVertex,
                                                               one.firstIndex, one.vertexCount, one.indexCount) ==
                                                      std::tie(other.texture, other.blend, other.clip,
                                                               other.firstVertex, other.firstIndex, other.vertexCount,
                                                               other.indexCount);
                                           }))
                << "cut before steps " << first << " and " << second;
        }
    }
}

class Faulty final : public Renderer {
public:
    // Lies at the centre of the camera's view, so that the renderer is not left out as being out
    // of sight.
    Box Bounds() const override { return Box::Around({}, {1, 1}); }
    void Draw(DrawList&) override { throw std::runtime_error("a faulty renderer"); }
};

TEST_F(Recording, ReportsWhatARendererThrowsOnAnotherThreadAndDrawsTheRest) {
    // The squares run from x = -4 to just under 4, each with an order of its own. The faulty
    // renderer shares order 1999 with the last one and so comes up at the very end of the frame.
    for (int index = 0; index < 2000; ++index) AddSquare(RED, {index * 0.004f - 4, 0, 0}).SetOrder(index);
    Scene::CreateObject("Faulty")->AddComponent<Faulty>()->SetOrder(1999);
    // Has to be announced before the first recording, which already meets the throwing renderer.
    ExpectError("a faulty renderer");
    const RecordedFrame whole = RecordedFrame::On(1);
    EXPECT_TRUE(RecordedFrame::On(4, 0) == whole);
    // Each of the 2000 squares still contributes its four vertices, and the renderer that threw
    // contributes none.
    EXPECT_EQ(whole.vertexBytes.size(), 2000 * 4 * sizeof(Vertex));
}

}  // namespace
}  // namespace velmora
