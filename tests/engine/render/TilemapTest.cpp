/*
 * Paints tiles into a map and reads the result back, both from the map and from pixels of the
 * drawn screen. The fixture keeps a map and a grid on one object and paints with a single rule
 * tile, so cells differ only in place and tint. The black background makes every gap or empty cell
 * visible.
 */
#include "engine/base/Random.h"
#include "engine/render/RenderTest.h"
#include "engine/render/tiles/TileGrid.h"
#include "engine/render/tiles/Tilemap.h"

namespace velmora {
namespace {

class Tiles : public RenderTest {
protected:
    void Paint(Vec2i cell, Rgba colour) { _map->SetTile(cell, _tile, colour.ToColour()); }

    // Must be declared before the grid, which is fetched from it: members are initialised in the
    // order of their declaration.
    Ref<Tilemap> _map = Make(R"({"TileGrid": {}, "Tilemap": {}})")->GetComponent<Tilemap>();
    Ref<TileGrid> _grid = _map->GetComponent<TileGrid>();
    AssetRef<RuleTile> _tile = Assets::Require<RuleTile>("GroundTile");
};

TEST_F(Tiles, CellsAreDiamondsOnEitherSideOfTheOrigin) {
    EXPECT_EQ(_grid->WorldToCell({0, 0.25f}), Vec2i(0, 0));
    // The places fit diamonds one unit wide and half a unit high, with cell x = floor(x + 2y) and
    // cell y = floor(2y - x). Here that is floor(1.3) = 1 and floor(0.5) = 0.
    EXPECT_EQ(_grid->WorldToCell({0.4f, 0.45f}), Vec2i(1, 0));
    // Both coordinates come to -0.2, which must round down to -1. Cutting off the fraction would
    // give cell 0.
    EXPECT_EQ(_grid->WorldToCell({0, -0.1f}), Vec2i(-1, -1));
    EXPECT_EQ(_grid->WorldToCell(_grid->CellCentre({-7, 3})), Vec2i(-7, 3));
}

TEST_F(Tiles, ALevelRunHasAStraightInkedEdgeWhateverItsTints) {
    for (int x = -20; x <= 20; ++x) {
        // Cells with the same x + y lie at the same height, so this fills five level rows with row
        // 0 on top.
        for (int row = -4; row <= 0; ++row) Paint({x, row - x}, x < 0 ? RED : Rgba{255, 255, 0});
    }
    _camera->SetSize(3);
    Draw();
    for (float x = -5; x < 5; x += 0.05f) {
        ASSERT_EQ(At({x, 0.41f}), BLACK) << x;
        ASSERT_THAT(At({x, 0.375f}), IsAbout(Rgba::From(_tile->Ink()))) << x;
        // Red and yellow both have full red, which the edge and the background lack. Around x = 0,
        // where the tints meet, the value is left open.
        ASSERT_TRUE(At({x, 0.34f}).r == 255 || std::abs(x) < 1) << x;
    }
}

TEST_F(Tiles, AnyMixOfTintsCoversTheGroundWithoutAGap) {
    const std::array tints{RED, GREEN, BLUE};
    for (int x = -24; x < 24; ++x) {
        for (int y = -24; y < 24; ++y) Paint({x, y}, x > 0 ? RED : Random::Pick(tints));
    }
    const Pixels picture = Screenshot("tiles-mixed");
    // No tint is black, so a black pixel can only be background showing through.
    EXPECT_EQ(std::ranges::count(picture.All(), BLACK), 0);
}

TEST_F(Tiles, ErasingACellReshapesItsNeighbourInTheNextChunk) {
    for (const Vec2i& cell : {Vec2i(0, 0), Vec2i(-1, 0)}) Paint(cell, RED);
    // The middle between the centres of both cells, (0, 0.25) and (-0.5, 0).
    const Vec2 sharedSide(-0.25f, 0.125f);
    EXPECT_EQ(DrawnAt(sharedSide), RED);
    _map->RemoveTile({-1, 0});
    // A tint alone must not bring back the removed tile.
    _map->SetTintAt({-1, 0}, GREEN.ToColour());
    EXPECT_NE(DrawnAt(sharedSide), RED);
    EXPECT_EQ(At(_grid->CellCentre({-1, 0})), BLACK);
    EXPECT_EQ(At(_grid->CellCentre({0, 0})), RED);

    // A cell this far out is ignored, so the count stays at the one tile left.
    Paint({std::numeric_limits<int>::max(), 0}, RED);
    EXPECT_EQ(_map->TileCount(), 1);
}

TEST_F(Tiles, ReplacingEveryCellDrawsWhatPaintingThemOneByOneDraws) {
    for (int x = -12; x < 12; ++x) {
        for (int y = -12; y < 12; ++y) Paint({x, y}, RED);
    }
    Draw();
    // Clear cells stay empty, and so does a cell beyond the furthest.
    const std::array tints{GREEN.ToColour(), BLUE.ToColour(), Colour::CLEAR};
    std::vector<std::pair<Vec2i, Colour>> cells;
    // Covers x from -20 to 7, while the red ground reaches x = 11. The red cells outside must
    // vanish, not only those that are overwritten.
    for (int x = -20; x < 8; ++x) {
        for (int y = -6; y < 14; ++y) cells.emplace_back(Vec2i(x, y), Random::Pick(tints));
    }
    cells.emplace_back(Vec2i(Tilemap::FURTHEST_CELL + 1, 0), GREEN.ToColour());
    _map->ReplaceTiles(cells, _tile, [](const Colour& tint) { return tint; });
    const Pixels replaced = Screenshot("tiles-replaced");
    // Count and bounds are kept before the map is cleared for the second way of painting.
    const std::size_t count = _map->TileCount();
    const Box bounds = _map->Bounds();

    _map->ClearTiles();
    for (const auto& [cell, tint] : cells) {
        if (tint == Colour::CLEAR)
            _map->RemoveTile(cell);
        else
            _map->SetTile(cell, _tile, tint);
    }
    const Pixels painted = Screenshot("tiles-painted");
    EXPECT_EQ(count, _map->TileCount());
    EXPECT_EQ(bounds, _map->Bounds());
    // The last cell lies beyond the furthest and is left out. A cell without a tile reports white
    // as its tint.
    for (const auto& [cell, tint] : std::span(cells).first(cells.size() - 1))
        EXPECT_EQ(_map->TintAt(cell), tint == Colour::CLEAR ? Colour::WHITE : tint);
    EXPECT_FALSE(_map->HasTile(cells.back().first));
    EXPECT_TRUE(std::ranges::equal(replaced.All(), painted.All()));
    EXPECT_EQ(std::ranges::count(painted.All(), RED), 0) << "The cells of before are still drawn";
}

}  // namespace

}  // namespace velmora
