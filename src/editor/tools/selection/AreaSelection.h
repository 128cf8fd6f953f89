#pragma once

#include "editor/tools/selection/ArchitectSelector.h"

namespace velmora {

/// Brings the selection up to date with a rectangle that is being dragged. It looks only at the strips by which the
/// rectangle has changed, so that a step costs little however much is selected.
class AreaSelection {
public:
    AreaSelection(ArchitectSelector& selector, Vec2 start, ESelectionMode mode, bool testContainFullBounds)
        : _selector(selector), _start(start), _mode(mode), _testContainFullBounds(testContainFullBounds) {}

    void MoveCorner(Vec2 previousEnd, Vec2 end) const;

private:
    void FollowAxis(int axis, Vec2 previousEnd, Vec2 end) const;
    /// The band just inside the rectangle's moving edge.
    Box EdgeBand(int axis, Vec2 end) const;

    void Reach(const Box& area) const;
    /// Lets go of what lies in the area, unless it also touches the other.
    void Leave(const Box& area, const Box& stillCovered) const;

    ArchitectSelector::Hits CollidersIn(const Box& area) const;
    std::vector<Selectable*> GetSelectablesInBounds(const Box& area) const;

    ArchitectSelector& _selector;
    Vec2 _start;
    ESelectionMode _mode;
    bool _testContainFullBounds;
};

}  // namespace velmora
