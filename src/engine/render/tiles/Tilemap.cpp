/*
 * Keeps painted cells in square chunks and turns them into triangles for drawing. A chunk knows
 * its rows by number, while the cells themselves lie in one pool that the chunks share. A change
 * through `SetTile` marks the chunks around the cell as out of date, and `Draw` rebuilds a chunk
 * once it is in view. Painting patches and drawing tiles need the grid that `OnCreate` finds.
 */
#include "engine/render/tiles/Tilemap.h"

#include "engine/render/tiles/TileGrid.h"
#include "engine/render/tiles/TileShape.h"

namespace velmora::inline engine {
namespace {

/// How far, in cells, a merged run reaches into its like neighbours, so that no pixel falls between them.
constexpr float RUN_OVERLAP = 0.05f;

const TileCell EMPTY_CELL;

constexpr int CHUNK_SIDE = Tilemap::CHUNK_SIDE;

// With a margin of one cell on each side: chunk 1 holds cells 16 to 31 along an axis and gives 15
// to 33.
Box LatticeArea(Vec2i chunk) {
    return Box{chunk * CHUNK_SIDE, (chunk + 1) * CHUNK_SIDE}.Grown({1, 1});
}

/// Where a cell stands in its chunk.
Vec2i InChunk(Vec2i cell) {
    // Holds for negative cells too, as the side is a power of two: cell -1 is in chunk -1 (-1 >>
    // 4), at place 15 (-1 & 15).
    return cell & (CHUNK_SIDE - 1);
}

void AddRun(Mesh& mesh, Vec2i first, int length, const Affine& toLocal, const Colour& tint) {
    const Box area = Box{first, first + Vec2i(length, 1)}.Grown(Vec2(RUN_OVERLAP));
    const int start = mesh.NextIndex();
    for (const Vec2& corner : {area.min, Vec2(area.max.x, area.min.y), Vec2(area.min.x, area.max.y), area.max}) {
        mesh.vertices.push_back({toLocal.Point(corner), Rgba::From(tint)});
    }
    mesh.JoinRows(start, 2);
}

}  // namespace

void Tilemap::Patch::Describe(Fields<Patch>& fields) {
    fields.Add("tile", &Patch::tile)
        .Add("colour", &Patch::colour)
        .Add("area", &Patch::area)
        .Add("round", &Patch::round);
}

// Dividing by the size makes any ellipse a circle of radius 0.5. In an area of 4 by 2, the point
// (2, 0) from the centre gives 0.5 and is inside; the corner (2, 1) gives about 0.71 and is not.
bool Tilemap::Patch::Contains(Vec2 point) const {
    return round ? glm::length((point - area.Centre()) / area.Size()) <= 0.5f : area.Contains(point);
}

void Tilemap::Describe(Fields<Tilemap>& fields) {
    fields.Inherit<Renderer>().Add("patches", &Tilemap::_patches);
}

void Tilemap::OnCreate() {
    _grid = GetComponentAbove<TileGrid>();
    if (!_grid) throw ContentError(fmt::format("{}: a Tilemap needs a TileGrid at or above it", Object().Path()));
    for (const Patch& patch : std::exchange(_patches, {})) Paint(patch);
}

const Tilemap::Chunk* Tilemap::ChunkAt(Vec2i place) const {
    // The remembered pointer must not outlive its chunk, so `Put` replaces it on adding one and
    // `ClearTiles` drops it. A miss is not remembered.
    if (_lastChunk && _lastPlace == place) return _lastChunk;
    const Chunk* found = _chunks.Find(place);
    if (!found) return nullptr;
    _lastPlace = place;
    return _lastChunk = found;
}

const TileCell& Tilemap::At(Vec2i cell) const {
    const Chunk* chunk = ChunkAt(cell >> CHUNK_SHIFT);
    if (!chunk) return EMPTY_CELL;
    const Vec2i inside = InChunk(cell);
    const std::uint32_t row = chunk->rows[inside.y];
    return row == 0 ? EMPTY_CELL : _rows[row - 1][inside.x];
}

void Tilemap::Paint(const Patch& patch) {
    const TileGrid& grid = *_grid;
    // A rectangle of the world may lie aslant in the lattice, so this box can take in cells
    // outside the patch. The test of each centre below leaves those out.
    const Box lattice = (grid.Object().LocalToWorld() * grid.LatticeToLocal()).Inverse().Enclose(patch.area);
    const Vec2i first = glm::floor(lattice.min);
    const Vec2i last = glm::floor(lattice.max);
    for (Vec2i cell = first; cell.y <= last.y; ++cell.y) {
        for (cell.x = first.x; cell.x <= last.x; ++cell.x) {
            if (patch.Contains(grid.CellCentre(cell))) SetTile(cell, patch.tile, patch.colour);
        }
    }
}

void Tilemap::SetTile(Vec2i cell, const AssetRef<RuleTile>& tile, const Colour& tint) {
    const TileCell wanted = tile ? TileCell{tile, tint} : EMPTY_CELL;
    if (glm::clamp(cell, -FURTHEST_CELL, FURTHEST_CELL) != cell || At(cell) == wanted) return;
    if (tile) {
        Put(cell, wanted);
    } else {
        // A chunk that has been painted stays, as its triangles must be rebuilt.
        const Vec2i inside = InChunk(cell);
        // The chunk and the row both exist here: the cell differs from an empty one, so it was
        // read from a row.
        _rows[ChunkAt(cell >> CHUNK_SHIFT)->rows[inside.y] - 1][inside.x] = EMPTY_CELL;
        --_tileCount;
    }
    InvalidateAround(cell);
}

void Tilemap::Put(Vec2i cell, const TileCell& wanted) {
    if (glm::clamp(cell, -FURTHEST_CELL, FURTHEST_CELL) != cell) return;
    const Vec2i place = cell >> CHUNK_SHIFT;
    Chunk* chunk = ChunkAt(place);
    if (!chunk) {
        const Box area = LatticeArea(place);
        // The first chunk replaces the extent, as joining it to the blank box would draw that in
        // as well. This must come before the chunk is added, while the map can still be empty.
        _extent = _chunks.empty() ? area : _extent.Including(area);
        chunk = &_chunks[place];
        _lastPlace = place;
        _lastChunk = chunk;
    }
    const Vec2i inside = InChunk(cell);
    std::uint32_t& row = chunk->rows[inside.y];
    if (row == 0) {
        if (_rowsUsed == _rows.size()) {
            _rows.emplace_back();
        } else {
            // After `ClearTiles` the pool still holds the old cells, so a row that is used again
            // is wiped first.
            _rows[_rowsUsed].fill(EMPTY_CELL);
        }
        row = static_cast<std::uint32_t>(++_rowsUsed);
    }
    TileCell& held = _rows[row - 1][inside.x];
    // Counted only when the cell was empty, so that repainting or tinting a cell leaves the count
    // alone.
    if (!held.tile) ++_tileCount;
    held = wanted;
}

void Tilemap::InvalidateAround(Vec2i cell) {
    // The outline of a cell depends on its eight neighbours. A change at x = 16 therefore reaches
    // chunks 0 (15 >> 4) and 1 (17 >> 4), one at x = 5 only chunk 0.
    const Vec2i first = (cell - 1) >> CHUNK_SHIFT;
    const Vec2i last = (cell + 1) >> CHUNK_SHIFT;
    for (Vec2i place = first; place.y <= last.y; ++place.y) {
        for (place.x = first.x; place.x <= last.x; ++place.x) {
            if (Chunk* found = _chunks.Find(place)) found->pixelWidth.reset();
        }
    }
}

void Tilemap::ClearTiles() {
    _chunks.Clear();
    _rowsUsed = 0;
    _tileCount = 0;
    _lastChunk = nullptr;
    _extent = {};
}

// The extent grows with new chunks and shrinks only in `ClearTiles`, so removing single tiles
// leaves the bounds as they were.
Box Tilemap::Bounds() const {
    if (!_grid) return {};
    return (Object().LocalToWorld() * _grid->LatticeToLocal()).Enclose(_extent);
}

void Tilemap::Draw(DrawList& list) {
    if (_chunks.empty()) return;
    const Affine toLocal = _grid->LatticeToLocal();
    const Affine& toWorld = Object().LocalToWorld();
    const Box visible = list.VisibleArea();
    const float pixelWidth = SteppedPixelWidth(list.PixelsPerUnit());
    _visible.clear();
    for (auto& [place, chunk] : _chunks) {
        if (!(toWorld * toLocal).Enclose(LatticeArea(place)).Overlaps(visible)) continue;
        _visible.push_back(&chunk);
        // An out-of-date chunk holds no width and so never compares equal. The new width has to be
        // stored before the rows are built, as `BuildRow` reads it.
        if (std::exchange(chunk.pixelWidth, pixelWidth) == pixelWidth) continue;
        chunk.fill.Clear();
        chunk.ink.Clear();
        for (int row = 0; row < CHUNK_SIDE; ++row) BuildRow(chunk, place * CHUNK_SIDE + Vec2i(0, row), toLocal);
    }
    for (const Chunk* chunk : _visible)
        list.AddTriangles(nullptr, chunk->fill.vertices, chunk->fill.indices, toWorld, Tint());
    // The ink follows the fill of all visible chunks, so that no chunk's fill covers a line at its
    // neighbour's edge.
    for (const Chunk* chunk : _visible)
        list.AddTriangles(nullptr, chunk->ink.vertices, chunk->ink.indices, toWorld, Tint());
}

void Tilemap::BuildRow(Chunk& chunk, Vec2i first, const Affine& toLocal) const {
    TileShape::Neighbourhood cells{};
    const auto slideTo = [&](Vec2i cell) {
        for (int y = 0; y < 3; ++y) cells[y] = {cells[y][1], cells[y][2], &At(cell + Vec2i(1, y - 1))};
    };
    // Each slide reads the column right of its cell. For a row from x = 16, these two load columns
    // 15 and 16, and the first slide in the loop adds 17.
    slideTo(first - Vec2i(2, 0));
    slideTo(first - Vec2i(1, 0));

    // The inside of a patch is merged into runs, as most of a map's cells lie there.
    int run = 0;
    const auto endRun = [&](Vec2i after) {
        const Vec2i start = after - Vec2i(run, 0);
        if (run > 0) AddRun(chunk.fill, start, std::exchange(run, 0), toLocal, At(start).tint);
    };
    for (Vec2i cell = first; cell.x < first.x + CHUNK_SIDE; ++cell.x) {
        slideTo(cell);
        // No run can be open at an empty cell, as the cell before it would have an unlike
        // neighbour and so not be interior.
        if (!cells[1][1]->tile) continue;
        const TileShape shape(cells, {toLocal.x, toLocal.y, toLocal.Point(Vec2(cell) + 0.5f)});
        if (shape.IsInterior()) {
            ++run;
        } else {
            endRun(cell);
            shape.AddTo(chunk.fill, chunk.ink, *chunk.pixelWidth);
        }
    }
    endRun(first + Vec2i(CHUNK_SIDE, 0));
}

}  // namespace velmora::inline engine
