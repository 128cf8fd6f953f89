#pragma once

#include "engine/gui/layout/Layout.h"

namespace velmora::inline engine {

/// Puts children one after another. Each gets the length that it asks for, and flexible ones share what is left.
/// Across the line, a child without a size of its own fills the room.
class LineLayout : public Layout {
public:
    static void Describe(Fields<LineLayout>& fields);

    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing);

    float Measure(EAxis axis) const override;
    void Arrange(EAxis axis) override;

protected:
    LineLayout(EAxis direction, EAnchor alignment) : Layout(alignment), _direction(direction) {}

private:
    float Gaps() const { return _spacing * static_cast<float>(std::max(0, ItemCount() - 1)); }
    float Flexibility(const Rect& item) const;
    float BaseLength(const Rect& item) const;
    void ArrangeAlong();
    void ArrangeAcross(EAxis axis);

    EAxis _direction;
    float _spacing = 0;
    bool _sharesEqually = false;
};

/// A row, from left to right.
class HorizontalLayout final : public LineLayout {
public:
    HorizontalLayout() : LineLayout(EAxis::Horizontal, EAnchor::Left) {}
};

/// A column, from top to bottom.
class VerticalLayout final : public LineLayout {
public:
    VerticalLayout() : LineLayout(EAxis::Vertical, EAnchor::Top) {}
};

}  // namespace velmora::inline engine
