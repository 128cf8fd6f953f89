#pragma once

#include "engine/scene/Component.h"

namespace velmora::inline engine {

/// The isometric lattice of the tilemaps at and below its object. Cells are diamonds; cell (0, 0) stands on the origin,
/// x runs up to the right and y up to the left.
class TileGrid final : public Component {
public:
    static void Describe(Fields<TileGrid>& fields);

    /// The width and height of a diamond.
    Vec2 CellSize() const { return _cellSize; }
    /// From lattice coordinates, in which a cell is a unit square, to the object's own space.
    Affine LatticeToLocal() const;

    Vec2i WorldToCell(Vec2 position) const;
    Vec2 CellCentre(Vec2i cell) const;

private:
    Vec2 _cellSize{1, 0.5f};
};

}  // namespace velmora::inline engine
