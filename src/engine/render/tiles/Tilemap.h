#pragma once

#include <vector>

#include "engine/base/FlatHashMap.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/tiles/RuleTile.h"

namespace velmora::inline engine {

class TileGrid;

/// One layer of painted cells on the `TileGrid` at or above its object.
class Tilemap final : public Renderer {
public:
    /// Cells further from the origin than this stay empty.
    static constexpr int FURTHEST_CELL = 1 << 20;

    static void Describe(Fields<Tilemap>& fields);

    bool HasTile(Vec2i cell) const { return _cells.Contains(cell); }
    /// White for an empty cell.
    Colour TintAt(Vec2i cell) const { return At(cell).tint; }
    std::size_t TileCount() const { return _cells.size(); }

    /// No tile empties the cell.
    void SetTile(Vec2i cell, const AssetRef<RuleTile>& tile, const Colour& tint = Colour::WHITE);
    void RemoveTile(Vec2i cell) { SetTile(cell, nullptr); }
    /// Does nothing to an empty cell.
    void SetTintAt(Vec2i cell, const Colour& tint) {
        // A copy, since a cell's place in the table may move while the tile is being set.
        const AssetRef<RuleTile> tile = At(cell).tile;
        SetTile(cell, tile, tint);
    }
    void ClearTiles();
    /// As `ClearTiles` and then `SetTile` for each cell in turn, but with room made once and without looking for
    /// chunks to redraw: every chunk is new. Cells that are clear stay empty.
    template <class Cells, class TintOf>
    void ReplaceTiles(const Cells& cells, const AssetRef<RuleTile>& tile, TintOf tintOf) {
        ClearTiles();
        if (!tile) return;
        _cells.Reserve(cells.size());
        for (const auto& cell : cells) {
            if (const Colour tint = tintOf(cell.second); tint != Colour::CLEAR) Put(cell.first, {tile, tint});
        }
    }

    Box Bounds() const override;
    void Draw(DrawList& list) override;

private:
    /// Paint that content lays down: a rectangle of the world, or the ellipse inside it.
    struct Patch {
        static void Describe(Fields<Patch>& fields);
        bool Contains(Vec2 point) const;

        AssetRef<RuleTile> tile;
        Colour colour;
        Box area;
        bool round = false;
    };

    /// A square of cells, whose triangles are rebuilt together.
    struct Chunk {
        Mesh fill;
        Mesh ink;
        /// Nothing while the meshes are out of date.
        std::optional<float> pixelWidth;
    };

    void OnCreate() override;
    const TileCell& At(Vec2i cell) const;
    /// Paints a cell that holds something else, without redrawing its neighbours.
    void Put(Vec2i cell, const TileCell& wanted);
    void Paint(const Patch& patch);
    void InvalidateAround(Vec2i cell);
    void BuildRow(Chunk& chunk, Vec2i first, const Affine& toLocal) const;

    Ref<TileGrid> _grid;
    std::vector<Patch> _patches;
    FlatHashMap<Vec2i, TileCell> _cells;
    HashMap<Vec2i, Chunk> _chunks;
    /// Of the chunks, in lattice coordinates.
    Box _extent;
    std::vector<const Chunk*> _visible;
};

}  // namespace velmora::inline engine
