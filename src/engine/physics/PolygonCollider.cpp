/*
 * Keeps closed paths in the object's own space and adds those with an area to a footprint. Every
 * change ends in `Invalidate`, which also passes it on to the composite that a merged polygon
 * belongs to.
 */
#include "engine/physics/PolygonCollider.h"

#include "engine/physics/CompositeCollider.h"
#include "engine/physics/Geometry.h"

namespace velmora::inline engine {

void PolygonCollider::Describe(Fields<PolygonCollider>& fields) {
    fields.Add("paths", &PolygonCollider::_paths).Add("merged", &PolygonCollider::_isMerged);
}

void PolygonCollider::SetPathCount(int count) {
    _paths.resize(std::max(count, 0));
    Invalidate();
}

std::span<const Vec2> PolygonCollider::Path(int index) const {
    if (index < 0 || index >= PathCount()) return {};
    return _paths[index];
}

void PolygonCollider::SetPath(int index, std::vector<Vec2> points) {
    // With one path, index 3 adds three, of which the two between stay empty.
    if (index >= PathCount()) _paths.resize(index + 1);
    // A negative index throws `std::out_of_range` here.
    _paths.at(index) = std::move(points);
    Invalidate();
}

void PolygonCollider::SetMerged(bool isMerged) {
    _isMerged = isMerged;
    Invalidate();
}

void PolygonCollider::Invalidate() {
    Collider::Invalidate();
    // The composite held so far is told before the reference changes, as this polygon may be
    // leaving it.
    if (_composite) _composite->Invalidate();
    _composite = _isMerged ? GetComponentAbove<CompositeCollider>() : nullptr;
    if (_composite) _composite->Invalidate();
}

void PolygonCollider::InvalidateAfterMove() {
    // A move leaves the composite above as it was: another parent or a new composite says so, and one that is gone
    // reads as null.
    if (_isMerged && !_composite) return Invalidate();
    Collider::Invalidate();
    if (_composite) _composite->InvalidateAfterMove();
}

void PolygonCollider::AddShapes(Footprint& footprint) const {
    for (const std::vector<Vec2>& path : _paths) {
        if (EnclosesAnArea(path)) footprint.Add(path, Object().LocalToWorld());
    }
}

}  // namespace velmora::inline engine
