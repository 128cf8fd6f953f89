/*
 * Keeps a size and an offset and adds the box or capsule that they make to a footprint.
 */
#include "engine/physics/SizedColliders.h"

namespace velmora::inline engine {

void SizedCollider::Describe(Fields<SizedCollider>& fields) {
    fields.Add("size", &SizedCollider::_size).Add("offset", &SizedCollider::_offset);
}

void SizedCollider::SetSize(Vec2 size) {
    _size = size;
    Invalidate();
}

void SizedCollider::SetOffset(Vec2 offset) {
    _offset = offset;
    Invalidate();
}

void BoxCollider::AddShapes(Footprint& footprint) const {
    if (HasArea()) footprint.Add(Box::Around(Offset(), Size()), Object().LocalToWorld());
}

void CapsuleCollider::AddShapes(Footprint& footprint) const {
    if (!HasArea()) return;
    const Affine& toWorld = Object().LocalToWorld();
    const Vec2 scale(glm::length(toWorld.x), glm::length(toWorld.y));
    const Vec2 halfSize = Size() * scale / 2.0f;
    const float radius = std::min(halfSize.x, halfSize.y);
    // Also catches a scale of zero, by which the next step would divide.
    if (radius <= 0) return;

    // A size of 4 by 2 at scale 1 has radius 1 and ends 1 to either side of the centre.
    const Vec2 toEnd = (halfSize - radius) / scale;
    footprint.Add(std::array{Offset() - toEnd, Offset() + toEnd}, toWorld, radius);
}

}  // namespace velmora::inline engine
