/*
 * Converts between world positions and cells through a lattice whose cells are unit squares.
 */
#include "engine/render/tiles/TileGrid.h"

namespace velmora::inline engine {

void TileGrid::Describe(Fields<TileGrid>& fields) {
    fields.Add("cellSize", &TileGrid::_cellSize);
}

Affine TileGrid::LatticeToLocal() const {
    const Vec2 half = _cellSize * 0.5f;
    // Cells of 1 by 0.5 give steps of (0.5, 0.25) along x and (-0.5, 0.25) along y.
    return {half, {-half.x, half.y}};
}

Vec2i TileGrid::WorldToCell(Vec2 position) const {
    // Rounding down keeps negative places right: -0.2 lies in cell -1.
    return glm::floor((Object().LocalToWorld() * LatticeToLocal()).Inverse().Point(position));
}

Vec2 TileGrid::CellCentre(Vec2i cell) const {
    return (Object().LocalToWorld() * LatticeToLocal()).Point(Vec2(cell) + 0.5f);
}

}  // namespace velmora::inline engine
