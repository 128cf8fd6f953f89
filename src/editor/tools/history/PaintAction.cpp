/*
 * Undo paints each recorded cell in its saved colour and Redo paints it in the new one; without a
 * BackgroundPainter neither does anything.
 */
#include "editor/tools/history/PaintAction.h"

#include "map/background/BackgroundPainter.h"

namespace velmora {

void PaintAction::AddTile(Vec2i cell, Colour colour) {
    // A cell that already has the new colour is skipped, so passing over a painted cell again does
    // not overwrite its saved original.
    if (colour != _newColour) _originalColourByTile[{cell.x, cell.y}] = colour;
}

void PaintAction::Undo() {
    for (const auto& [cell, original] : _originalColourByTile) Paint(cell, original);
}

void PaintAction::Redo() {
    for (const auto& [cell, original] : _originalColourByTile) Paint(cell, _newColour);
}

void PaintAction::Paint(Cell cell, Colour colour) const {
    if (const auto painter = BackgroundPainter::Instance()) {
        painter->OverrideTile(_tilemapIndex, {cell.first, cell.second}, colour, _shiftMode);
    }
}

}  // namespace velmora
