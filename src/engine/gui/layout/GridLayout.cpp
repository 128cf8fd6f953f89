/*
 * Computes the number of columns, and from it the extent of the cells and the place of each child.
 * `Measure` and `Arrange` share `ColumnCount` and `Extent`, so the length asked for agrees with
 * the cells placed. Unless columns or rows are fixed, the count depends on the current width,
 * which must therefore be arranged before heights are measured.
 */
#include "engine/gui/layout/GridLayout.h"

namespace velmora::inline engine {
namespace {

/// Lets a cell fit that rounding has made a hair too wide.
constexpr float FIT_TOLERANCE = 0.01f;

int DivideRoundingUp(int count, int divisor) {
    // Seven items in threes give (7 + 2) / 3 = 3. The divisor must be positive.
    return (count + divisor - 1) / divisor;
}

}  // namespace

void GridLayout::Describe(Fields<GridLayout>& fields) {
    fields.Inherit<Layout>()
        .Add("cell", &GridLayout::_cellSize)
        .Add("spacing", &GridLayout::_spacing)
        .Add("columns", &GridLayout::_columns)
        .Add("rows", &GridLayout::_rows);
}

void GridLayout::SetCellSize(Vec2 size) {
    _cellSize = size;
    Invalidate();
}

int GridLayout::ColumnCount() const {
    if (_columns > 0) return _columns;
    // A fixed number of columns wins over one of rows. At least one column is returned even
    // without items, because `Extent` and `Arrange` divide by it.
    if (_rows > 0) return std::max(1, DivideRoundingUp(ItemCount(), _rows));
    const float step = std::max(1.0f, _cellSize.x + _spacing.x);
    // The last column needs no spacing after it, so one spacing is added to the room. With 430 of
    // room, cells of 100 and spacing of 10, that is 440 / 110 = 4 columns.
    return std::max(1, static_cast<int>((Room(EAxis::Horizontal) + _spacing.x + FIT_TOLERANCE) / step));
}

float GridLayout::Extent(EAxis axis, int columns) const {
    const int count = ItemCount();
    const int cells = axis == EAxis::Horizontal ? std::min(columns, count) : DivideRoundingUp(count, columns);
    // Three cells of 100 with spacing of 10 cover 3 * 110 - 10 = 320. Without cells the result
    // would be minus one spacing, hence the lower limit.
    return std::max(0.0f, Along(axis, (_cellSize + _spacing) * static_cast<float>(cells) - _spacing));
}

float GridLayout::Measure(EAxis axis) const {
    // The width is still to be decided here, so counting the columns that fit the present one
    // would be circular. It asks for all items side by side instead.
    const bool wantsOneRow = axis == EAxis::Horizontal && _columns <= 0 && _rows <= 0;
    return Extent(axis, wantsOneRow ? ItemCount() : ColumnCount()) + Along(axis, Padding().Total());
}

void GridLayout::Arrange(EAxis axis) {
    const int columns = ColumnCount();
    const float first = AlignedOffset(axis, Extent(axis, columns));
    const float step = Along(axis, _cellSize + _spacing);
    int index = 0;
    ForEachItem([&](Rect& item) {
        // With three columns, the item at index 5 goes to column 2 and row 1, both counted from 0.
        const int cell = axis == EAxis::Horizontal ? index % columns : index / columns;
        Place(item, axis, first + step * static_cast<float>(cell), Along(axis, _cellSize));
        ++index;
    });
}

}  // namespace velmora::inline engine
