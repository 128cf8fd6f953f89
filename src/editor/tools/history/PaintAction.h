#pragma once

#include <map>

#include "editor/tools/history/TrackedAction.h"
#include "engine/base/Colour.h"
#include "engine/base/Math.h"

namespace velmora {

/// One stroke of the brush on one layer of the ground.
class PaintAction final : public TrackedAction {
public:
    PaintAction(int tilemapIndex, EShiftMode shiftMode, Colour newColour)
        : _tilemapIndex(tilemapIndex), _shiftMode(shiftMode), _newColour(newColour) {}

    /// Takes the colour that the cell had before the stroke.
    void AddTile(Vec2i cell, Colour colour);
    bool HasAnyChanges() const { return !_originalColourByTile.empty(); }

    void Undo() override;
    void Redo() override;

private:
    using Cell = std::pair<int, int>;

    void Paint(Cell cell, Colour colour) const;

    int _tilemapIndex;
    EShiftMode _shiftMode;
    Colour _newColour;
    std::map<Cell, Colour> _originalColourByTile;
};

}  // namespace velmora
