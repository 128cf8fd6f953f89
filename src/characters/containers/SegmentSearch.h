#pragma once

#include <array>

#include "characters/containers/ContainerSegment.h"
#include "engine/physics/Collider.h"

namespace velmora {

/// What takes an object at one point, by the inside or by the outside of a container, found by one query for both.
class SegmentSearch {
public:
    SegmentSearch(const SceneObject& object, Vec2 point);

    /// The segment that takes the object there, by a part of that side. Of several containers it is the one whose pivot
    /// is the lowest above the object's, and of that one's segments the lowest.
    ContainerSegment* Nearest(bool backside) const;

private:
    /// As many as a query for one side reports.
    static constexpr std::size_t MOST_HITS = 10;

    const SceneObject& _object;
    Vec2 _point;
    /// Both sides' hits in their order, unless there may have been more than fitted.
    std::array<Ref<Collider>, 2 * MOST_HITS> _hits;
    int _count = 0;
};

}  // namespace velmora
