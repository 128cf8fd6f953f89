#pragma once

#include "engine/physics/Collider.h"

namespace velmora::inline engine {

/// A collider whose shape fills a rectangle of its object.
class SizedCollider : public Collider {
public:
    static void Describe(Fields<SizedCollider>& fields);

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);
    /// Where the rectangle's centre is.
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset);

protected:
    bool HasArea() const { return _size.x > 0 && _size.y > 0; }

private:
    Vec2 _size{1, 1};
    Vec2 _offset;
};

/// The whole rectangle.
class BoxCollider final : public SizedCollider {
private:
    void AddShapes(Footprint& footprint) const override;
};

/// The rectangle with its two shorter sides rounded off; a square makes a circle.
class CapsuleCollider final : public SizedCollider {
private:
    void AddShapes(Footprint& footprint) const override;
};

}  // namespace velmora::inline engine
