#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace velmora::inline engine {

class PolygonCollider;

/// The merged polygons on and below its object, which queries report once, as this collider and on its layer. It keeps
/// their paths together, as they are in their objects' own spaces, so that a move only places them again.

class CompositeCollider final : public Collider {
private:
    friend class PolygonCollider;

    /// A path of a merged polygon that encloses an area, in `_points`.
    struct Path {
        /// The polygon's, which lives as long as the polygon does.
        const SceneObject* object = nullptr;
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    void OnCreate() override;
    /// The polygons are gathered again.
    void Invalidate() override;
    void InvalidateAfterMove() override { Collider::Invalidate(); }
    void AddShapes(Footprint& footprint) const override;
    /// Gathering looks components up by class, which may note in their types what it found.
    bool AddsShapesAlone() const override { return !_isGatherStale && !HasLostPart(); }
    /// Whether a polygon that it gathered would now be left out, or one below a composite below gathered, which no
    /// callback tells.
    bool HasLostPart() const;
    void GatherBelow(const SceneObject& object) const;

    /// Those whose paths it holds; only looked at once something has been marked for destruction.
    mutable std::vector<Ref<const PolygonCollider>> _polygons;
    /// The composites below that hold what lies below them, which it would gather once they are marked.
    mutable std::vector<Ref<const CompositeCollider>> _inner;
    mutable std::vector<Path, ChunkAllocator<Path>> _paths;
    mutable std::vector<Vec2, ChunkAllocator<Vec2>> _points;
    /// `Scene::MarkCount` when it last found that nothing it holds is marked.
    mutable std::uint64_t _marksSeen = 0;
    mutable bool _isGatherStale = true;
};

}  // namespace velmora::inline engine
