#include "editor/tools/history/TrackedAction.h"

#include "map/shifts/Shift.h"

namespace velmora {

TrackedActionGroup::TrackedActionGroup(std::unique_ptr<TrackedAction> action) : TrackedActionGroup(ActionList()) {
    if (action) _groupedActions.push_back(std::move(action));
}

TrackedActionGroup::TrackedActionGroup(ActionList actions)
    : _groupedActions(std::move(actions)),
      _mode(Shift::Mode()),
      _isMultiEdit(Shift::IsMultiEdit() || !Shift::HasAnyShifts()) {
    std::erase(_groupedActions, nullptr);
}

void TrackedActionGroup::Undo() const {
    for (auto action = _groupedActions.rbegin(); action != _groupedActions.rend(); ++action) (*action)->Undo();
}

void TrackedActionGroup::Redo() const {
    for (const auto& action : _groupedActions) action->Redo();
}

}  // namespace velmora
