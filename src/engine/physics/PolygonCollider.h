#pragma once

#include <span>
#include <vector>

#include "engine/physics/Collider.h"

namespace velmora::inline engine {

class CompositeCollider;

/// All that its closed paths enclose. They may be concave, of either winding or degenerate, and read back as set.
class PolygonCollider final : public Collider {
public:
    static void Describe(Fields<PolygonCollider>& fields);

    int PathCount() const { return static_cast<int>(_paths.size()); }
    void SetPathCount(int count);
    /// In the object's own space; empty for a path that it does not have.
    std::span<const Vec2> Path(int index) const;
    /// Adds paths up to that index if there are fewer.
    void SetPath(int index, std::vector<Vec2> points);

    /// A merged polygon is found only as part of the nearest `CompositeCollider` on or above its object.
    bool IsMerged() const { return _isMerged; }
    void SetMerged(bool isMerged);

private:
    friend class CompositeCollider;

    void Invalidate() override;
    void InvalidateAfterMove() override;
    void AddShapes(Footprint& footprint) const override;
    bool IsReported() const override { return !_isMerged; }

    std::vector<std::vector<Vec2>> _paths;
    bool _isMerged = false;
    /// Kept so that it can be told when this polygon leaves it.
    Ref<CompositeCollider> _composite;
};

}  // namespace velmora::inline engine
