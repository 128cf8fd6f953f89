/*
 * Turns each step of a dragged rectangle into changes to the selection. A step is split into a
 * vertical and a horizontal move, and each looks at the strip between the old and the new edge:
 * growth passes it to Reach, shrinkage to Leave. Reach adds or removes according to the mode,
 * while Leave acts in one mode only.
 */
#include "editor/tools/selection/AreaSelection.h"

#include <unordered_set>

#include "engine/physics/Physics.h"

namespace velmora {
namespace {

constexpr int X = 0;
constexpr int Y = 1;
constexpr float EDGE_BAND_THICKNESS = 0.5f;
/// Along the top and bottom the band keeps this far inside, so that what only just reaches past the edge is let go.
constexpr float TOP_AND_BOTTOM_INSET = 0.01f;

// Zero counts as positive, so an axis without extent is treated as lying on the positive side of
// the start.
float Sign(float value) {
    return value < 0 ? -1 : 1;
}

Vec2 With(Vec2 point, int axis, float value) {
    point[axis] = value;
    return point;
}

}  // namespace

void AreaSelection::MoveCorner(Vec2 previousEnd, Vec2 end) const {
    // First the height changes and then the width, so that the strips meet without a gap.
    const Vec2 between{previousEnd.x, end.y};
    FollowAxis(Y, previousEnd, between);
    FollowAxis(X, between, end);
}

void AreaSelection::FollowAxis(int axis, Vec2 previousEnd, Vec2 end) const {
    if (end[axis] == previousEnd[axis]) return;
    const Box whole = Box::Between(_start, end);
    const float outwards = Sign(end[axis] - _start[axis]);
    // The corner has crossed the start on this axis, so no single strip describes the change. The
    // old rectangle is let go, except for what the new one touches, and then the new one is
    // reached whole.
    if (outwards != Sign(previousEnd[axis] - _start[axis])) {
        Leave(Box::Between(_start, previousEnd), whole);
        return Reach(whole);
    }
    // With the start at (0, 0), a move from (4, 3) to (6, 5) gives the strip (0, 3) to (4, 5) for
    // Y and then (4, 0) to (6, 5) for X.
    const Box strip = Box::Between(With(_start, axis, previousEnd[axis]), end);
    if (Sign(end[axis] - previousEnd[axis]) == outwards) return Reach(strip);
    // Without the clipping, the band of a rectangle thinner than itself would stick out beyond the
    // start.
    Leave(strip, EdgeBand(axis, end).ClippedTo(whole));
}

Box AreaSelection::EdgeBand(int axis, Vec2 end) const {
    const float inwards = -Sign(end[axis] - _start[axis]);
    // With the start at y 0 and the end at y 3, the band runs from 2.49 to 2.99. An object
    // spanning 2.8 to 3.4 touches it and stays selected.
    const float outerEdge = end[axis] + (axis == Y ? TOP_AND_BOTTOM_INSET : 0) * inwards;
    return Box::Between(With(_start, axis, outerEdge + EDGE_BAND_THICKNESS * inwards), With(end, axis, outerEdge));
}

void AreaSelection::Reach(const Box& area) const {
    for (Selectable* selectable : GetSelectablesInBounds(area)) {
        if (_mode == ESelectionMode::Removing) {
            _selector.RemoveSelectedObject(selectable, false);
        } else if (selectable->IsEnabled() && !selectable->DisableMultiSelect) {
            _selector.AddSelectedObject(selectable);
        }
    }
}

void AreaSelection::Leave(const Box& area, const Box& stillCovered) const {
    // In the other modes a shrinking rectangle undoes nothing.
    if (_mode != ESelectionMode::Contained) return;
    const std::vector<Selectable*> left = GetSelectablesInBounds(area);
    // A character stays locked in while the rectangle is busy with its path's points.
    const bool clearLocks =
        std::ranges::none_of(left, [&](const Selectable* one) { return _selector.IsHeldByLockedMember(*one); });

    std::unordered_set<const SceneObject*> kept;
    for (const Ref<Collider>& collider : CollidersIn(stillCovered)) kept.insert(&collider->Object());
    for (Selectable* selectable : left) {
        if (!kept.contains(&selectable->Object())) _selector.RemoveSelectedObject(selectable, clearLocks);
    }
}

ArchitectSelector::Hits AreaSelection::CollidersIn(const Box& area) const {
    // The result is a view into the selector's shared buffer, which the next query overwrites.
    // Leave therefore gathers its selectables in a vector before it queries the second area.
    return ArchitectSelector::Hits(_selector._selectionHits).first(Physics::FindInBox(area, _selector._selectionHits));
}

std::vector<Selectable*> AreaSelection::GetSelectablesInBounds(const Box& area) const {
    std::vector<Selectable*> found;
    for (const Ref<Collider>& collider : CollidersIn(area)) {
        if (_testContainFullBounds && !area.Contains(collider->Bounds())) continue;
        if (auto* selectable = collider->GetComponent<Selectable>()) found.push_back(selectable);
    }
    return found;
}

}  // namespace velmora
