#pragma once

#include "engine/gui/layout/Layout.h"

namespace velmora::inline engine {

/// Puts children into equal cells, row by row. There are as many columns as fit, unless the number of columns or of
/// rows is fixed.
class GridLayout final : public Layout {
public:
    static void Describe(Fields<GridLayout>& fields);

    GridLayout() : Layout(EAnchor::TopLeft) {}

    Vec2 CellSize() const { return _cellSize; }
    void SetCellSize(Vec2 size);
    Vec2 Spacing() const { return _spacing; }
    int ColumnCount() const;

    float Measure(EAxis axis) const override;
    void Arrange(EAxis axis) override;

private:
    /// The length that the cells in use cover.
    float Extent(EAxis axis, int columns) const;

    Vec2 _cellSize{100, 100};
    Vec2 _spacing;
    int _columns = 0;
    int _rows = 0;
};

}  // namespace velmora::inline engine
