#pragma once

#include "engine/base/Math.h"

namespace velmora::inline engine {

class DataNode;

enum class EAxis { Horizontal, Vertical };

inline float& Along(EAxis axis, Vec2& vector) {
    return axis == EAxis::Horizontal ? vector.x : vector.y;
}

inline float Along(EAxis axis, const Vec2& vector) {
    return axis == EAxis::Horizontal ? vector.x : vector.y;
}

/// Room kept free inside each edge of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    Box Shrink(const Box& box) const { return {box.min + Vec2(left, bottom), box.max - Vec2(right, top)}; }
};

/// One number, `[horizontal, vertical]` or `[left, top, right, bottom]`.
void ReadValue(const DataNode& node, Insets& insets);

/// A point of a rectangle, or a line or the whole area to stretch over.
enum class EAnchor {
    TopLeft,
    Top,
    TopRight,
    Left,
    Centre,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    Stretch,
    StretchTop,
    StretchMiddle,
    StretchBottom,
    StretchLeft,
    StretchCentre,
    StretchRight,
};

/// In fractions of the rectangle, from its lower left.
Box AnchorsOf(EAnchor anchor);

}  // namespace velmora::inline engine
