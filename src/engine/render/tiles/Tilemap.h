#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/base/OrderedMap.h"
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
    /// Cells are kept, and drawn, in squares of this side.
    static constexpr int CHUNK_SHIFT = 4;
    static constexpr int CHUNK_SIDE = 1 << CHUNK_SHIFT;

    static void Describe(Fields<Tilemap>& fields);

    bool HasTile(Vec2i cell) const { return At(cell).tile != nullptr; }
    /// White for an empty cell.
    Colour TintAt(Vec2i cell) const { return At(cell).tint; }
    std::size_t TileCount() const { return _tileCount; }

    /// No tile empties the cell.
    void SetTile(Vec2i cell, const AssetRef<RuleTile>& tile, const Colour& tint = Colour::WHITE);
    void RemoveTile(Vec2i cell) { SetTile(cell, nullptr); }
    /// Does nothing to an empty cell.
    void SetTintAt(Vec2i cell, const Colour& tint) {
        // A copy, as setting a tile may make room for rows and so move the one that the cell lies in.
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

    /// A row of a chunk's cells; empty where there is no tile.
    using CellRow = std::array<TileCell, CHUNK_SIDE>;

    /// A square of cells, whose triangles are rebuilt together.
    struct Chunk {
        /// Where each of its rows is in `_rows`, plus one; 0 for a row that has never held a tile.
        std::array<std::uint32_t, CHUNK_SIDE> rows{};
        Mesh fill;
        Mesh ink;
        /// Nothing while the meshes are out of date.
        std::optional<float> pixelWidth;
    };

    void OnCreate() override;
    const TileCell& At(Vec2i cell) const;
    /// The square that holds that cell, or null; the last one found is remembered, as cells are mostly looked at in
    /// rows.
    const Chunk* ChunkAt(Vec2i place) const;
    Chunk* ChunkAt(Vec2i place) { return const_cast<Chunk*>(std::as_const(*this).ChunkAt(place)); }
    /// Paints a cell that holds something else, without redrawing its neighbours.
    void Put(Vec2i cell, const TileCell& wanted);
    void Paint(const Patch& patch);
    void InvalidateAround(Vec2i cell);
    void BuildRow(Chunk& chunk, Vec2i first, const Affine& toLocal) const;

    Ref<TileGrid> _grid;
    std::vector<Patch> _patches;
    /// In the order in which they were first painted, which is the order in which they are drawn.
    OrderedMap<Vec2i, Chunk> _chunks;
    /// The rows of the chunks' cells, which painting, reading and drawing go along, each finding its neighbours beside
    /// it. A row is made only for a tile, so that scattered cells cost a row each rather than a square. Kept when the
    /// tiles are cleared, so that the next map is painted into the same room.
    std::vector<CellRow> _rows;
    std::size_t _rowsUsed = 0;
    std::size_t _tileCount = 0;
    mutable const Chunk* _lastChunk = nullptr;
    mutable Vec2i _lastPlace{};
    /// Of the chunks, in lattice coordinates.
    Box _extent;
    std::vector<const Chunk*> _visible;
};

}  // namespace velmora::inline engine
