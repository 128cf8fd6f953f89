#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace velmora::inline engine {

/// The merged polygons on and below its object, which queries report once, as this collider and on its layer. It keeps
/// their paths together, as they are in their objects' own spaces, so that a move only places them again.
class PolygonCollider;

class CompositeCollider final : public Collider {
private:
    friend class PolygonCollider;

    /// The paths of one merged polygon that enclose an area.
    struct Part {
        Ref<const PolygonCollider> polygon;
        /// The polygon's, which lives as long as it does.
        const SceneObject* object = nullptr;
        std::size_t firstPath = 0;
        std::size_t pathCount = 0;
    };

    struct Path {
        std::size_t first = 0;
        std::size_t count = 0;
    };

    void OnCreate() override;
    /// The polygons are gathered again.
    void Invalidate() override;
    void InvalidateAfterMove() override { Collider::Invalidate(); }
    void AddShapes(Footprint& footprint) const override;
    /// Whether a polygon that it gathered would now be left out, or one below a composite below gathered, which no
    /// callback tells.
    bool HasLostPart() const;
    void GatherBelow(const SceneObject& object) const;

    mutable std::vector<Part> _parts;
    /// The composites below that hold what lies below them, which it would gather once they are marked.
    mutable std::vector<Ref<const CompositeCollider>> _inner;
    mutable std::vector<Path> _paths;
    mutable std::vector<Vec2> _points;
    /// `Scene::MarkCount` when it last found that nothing it holds is marked.
    mutable std::uint64_t _marksSeen = 0;
    mutable bool _isGatherStale = true;
};

}  // namespace velmora::inline engine
