/*
 * Bundles the changes of one gesture, so that they are undone and redone as a unit, together with
 * the container links around them.
 */
#include "editor/tools/history/TrackedAction.h"

#include "editor/tools/history/ContainerLinks.h"
#include "map/shifts/Shift.h"

namespace velmora {

TrackedActionGroup::TrackedActionGroup(std::unique_ptr<TrackedAction> action) : TrackedActionGroup(ActionList()) {
    if (action) _groupedActions.push_back(std::move(action));
}

TrackedActionGroup::TrackedActionGroup(ActionList actions, std::shared_ptr<const ContainerLinks> linksBefore)
    : _groupedActions(std::move(actions)),
      _mode(Shift::Mode()),
      _isMultiEdit(Shift::IsMultiEdit() || !Shift::HasAnyShifts()),
      _linksBefore(linksBefore ? std::move(linksBefore) : std::make_shared<ContainerLinks>()) {
    // Undo and Redo call each entry unchecked, so none may be null.
    std::erase(_groupedActions, nullptr);
}

void TrackedActionGroup::Undo() const {
    // Has to come before the loop, which takes away what these links describe.
    _linksAfter = std::make_shared<ContainerLinks>();
    // Last change first, since a later one may build on an earlier one.
    for (auto action = _groupedActions.rbegin(); action != _groupedActions.rend(); ++action) (*action)->Undo();
}

void TrackedActionGroup::Redo() const {
    for (const auto& action : _groupedActions) action->Redo();
}

}  // namespace velmora
