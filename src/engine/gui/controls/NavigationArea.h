#pragma once

#include "engine/gui/controls/Control.h"

namespace velmora::inline engine {

/// Lets the selection move among the controls below it without their being linked: where a control has no link, the
/// move goes to the nearest one that way. Down enters the buttons on a card and up leaves them. An area inside another
/// is closed to it.
class NavigationArea final : public Component {
public:
    /// Also scrolls the new selection into view.
    void MoveSelection(const Control& from, ENavigation direction) const;

private:
    Control* FindNeighbour(const Control& from, ENavigation direction) const;
    /// Among the controls below the object.
    Control* FindNearest(const SceneObject& among, const Control& from, const Box& start, ENavigation direction) const;
    bool CanReach(const Control& from, const Control& candidate) const;
};

}  // namespace velmora::inline engine
