#pragma once

#include <array>

#include "engine/render/Mesh.h"
#include "engine/render/tiles/RuleTile.h"

namespace velmora::inline engine {

/// The outline of one painted cell, which fits those of its neighbours exactly.
///
/// Where a patch has a step, the lattice point in it is moved halfway into the cell that sticks out, which lays a run
/// of steps straight. Each side between unlike cells then bends from one such point to the next around its own middle,
/// which rounds every corner and leaves straight runs straight.
class TileShape {
public:
    /// The cell and its eight neighbours, as `[y + 1][x + 1]`.
    using Neighbourhood = std::array<std::array<const TileCell*, 3>, 3>;

    /// `latticeToLocal` has its origin in the middle of the cell.
    TileShape(const Neighbourhood& cells, const Affine& latticeToLocal) : _cells(cells), _toLocal(latticeToLocal) {}

    /// Whether all its neighbours are like it, so that it is a plain diamond.
    bool IsInterior() const;
    void AddTo(Mesh& fill, Mesh& ink, float pixelWidth) const;

private:
    const TileCell& At(Vec2i offset) const { return *_cells[offset.y + 1][offset.x + 1]; }
    /// The end, towards `along`, of the side that faces `out`.
    Vec2 EndOfSide(Vec2i out, Vec2i along) const;
    /// Of two painted cells, only one inks the side between them.
    bool InksSide(Vec2i out) const { return !At(out).tile || out.x + out.y > 0; }

    Neighbourhood _cells;
    Affine _toLocal;
};

}  // namespace velmora::inline engine
