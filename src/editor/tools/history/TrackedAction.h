#pragma once

#include <memory>
#include <vector>

#include "map/shifts/ShiftEnums.h"

namespace velmora {

/// One change to the map that can be taken back. A tool makes the change first, and records it afterwards.
class TrackedAction {
public:
    virtual ~TrackedAction() = default;

    virtual void Undo() = 0;
    virtual void Redo() = 0;
};

using ActionList = std::vector<std::unique_ptr<TrackedAction>>;

/// One step of the history: all that a single gesture changed, and the shift in which it did so.
class TrackedActionGroup {
public:
    explicit TrackedActionGroup(std::unique_ptr<TrackedAction> action);
    /// Empty entries are dropped.
    explicit TrackedActionGroup(ActionList actions);

    const ActionList& GroupedActions() const { return _groupedActions; }
    EShiftMode Mode() const { return _mode; }
    /// Whether the gesture applied to every shift, as all gestures do on a map with one.
    bool IsMultiEdit() const { return _isMultiEdit; }

    void Undo() const;
    void Redo() const;

private:
    ActionList _groupedActions;
    EShiftMode _mode;
    bool _isMultiEdit;
};

}  // namespace velmora
