#pragma once

#include <memory>
#include <vector>

#include "map/shifts/ShiftEnums.h"

namespace velmora {

class ContainerLinks;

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
    /// Empty entries are dropped. A tool that has already moved or deleted things passes the links from before it did.
    explicit TrackedActionGroup(ActionList actions, std::shared_ptr<const ContainerLinks> linksBefore = {});

    const ActionList& GroupedActions() const { return _groupedActions; }
    EShiftMode Mode() const { return _mode; }
    /// Whether the gesture applied to every shift, as all gestures do on a map with one.
    bool IsMultiEdit() const { return _isMultiEdit; }

    void Undo() const;
    void Redo() const;
    // To be restored once the objects that an undo or a redo brings back exist.
    const ContainerLinks& LinksBefore() const { return *_linksBefore; }
    const ContainerLinks& LinksAfter() const { return *_linksAfter; }

private:
    ActionList _groupedActions;
    EShiftMode _mode;
    bool _isMultiEdit;
    std::shared_ptr<const ContainerLinks> _linksBefore;
    /// Taken by `Undo`, since what the step brought in may be carried about after it is recorded.
    mutable std::shared_ptr<const ContainerLinks> _linksAfter;
};

}  // namespace velmora
