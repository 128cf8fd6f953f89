/*
 * Reads insets from data and turns anchors into boxes of fractions. The layouts and `Text` take
 * the centre of such a box as their point of alignment, so a stretching anchor aligns like the
 * middle of its line or area.
 */
#include "engine/gui/layout/Geometry.h"

#include <array>

#include "engine/data/ReadValue.h"

namespace velmora::inline engine {

void ReadValue(const DataNode& node, Insets& insets) {
    // Any other node is read as a pair, including lists of another length.
    if (node.IsList() && node.Size() == 4) {
        const auto [left, top, right, bottom] = Read<std::array<float, 4>>(node);
        insets = {left, top, right, bottom};
        return;
    }
    const auto both = Read<Vec2>(node);
    // A pair serves opposite edges: `[10, 5]` gives 10 left and right, 5 at the top and bottom.
    insets = {both.x, both.y, both.x, both.y};
}

Box AnchorsOf(EAnchor anchor) {
    // Minimum and maximum coincide, so the box has no size and its centre is the point itself.
    // Since y grows upwards, the top anchors have a y of 1.
    const auto point = [](float x, float y) { return Box{{x, y}, {x, y}}; };
    switch (anchor) {
        case EAnchor::TopLeft: return point(0, 1);
        case EAnchor::Top: return point(0.5f, 1);
        case EAnchor::TopRight: return point(1, 1);
        case EAnchor::Left: return point(0, 0.5f);
        case EAnchor::Centre: return point(0.5f, 0.5f);
        case EAnchor::Right: return point(1, 0.5f);
        case EAnchor::BottomLeft: return point(0, 0);
        case EAnchor::Bottom: return point(0.5f, 0);
        case EAnchor::BottomRight: return point(1, 0);
        case EAnchor::StretchTop: return {{0, 1}, {1, 1}};
        case EAnchor::StretchMiddle: return {{0, 0.5f}, {1, 0.5f}};
        case EAnchor::StretchBottom: return {{0, 0}, {1, 0}};
        case EAnchor::StretchLeft: return {{0, 0}, {0, 1}};
        case EAnchor::StretchCentre: return {{0.5f, 0}, {0.5f, 1}};
        case EAnchor::StretchRight: return {{1, 0}, {1, 1}};
        // Leaves the switch for the full box below, which also serves a value outside the
        // enumerators.
        case EAnchor::Stretch: break;
    }
    return {{0, 0}, {1, 1}};
}

}  // namespace velmora::inline engine
