/*
 * Turns one row's controls into undoable actions and checks afterwards whether they worked.
 * Linking an object tells the controls to show it; asking for actions has them fill a shared
 * record, which is compared with the object's present objective. The caller then performs the
 * actions and calls FinishApplying, which reads that same record to tell whether a wanted
 * objective came about. The record is therefore kept between the two calls and emptied by the
 * second.
 */
#include "editor/panels/objectives/ObjectiveGroup.h"

#include "editor/tools/history/ObjectiveActions.h"
#include "map/entities/ObjectiveSub.h"
#include "map/files/CurrentMapData.h"
#include "map/rendering/IRendererTouchpoint.h"
#include "play/objectives/Objective.h"

namespace velmora {

void ObjectiveGroup::Describe(Fields<ObjectiveGroup>& fields) {
    fields.Add("OnRefused", &ObjectiveGroup::OnRefused).Operation("SetChanged", &ObjectiveGroup::SetChanged);
}

void ObjectiveGroup::LinkObjective(ObjectiveSub* sub) {
    _objectiveSub = sub;
    OnObjectiveLinkedEvent.Raise(sub);
    // Reset after the event, because controls that fill themselves in may mark the row as changed.
    _changed = false;
}

const Objective* ObjectiveGroup::LinkedObjective() const {
    return _objectiveSub ? _objectiveSub->LinkedObjective().get() : nullptr;
}

std::unique_ptr<TrackedAction> ObjectiveGroup::GetResultingAction() {
    // An untouched row leaves the record empty, so FinishApplying will not take it for a refusal.
    if (!_changed || !_objectiveSub) return nullptr;
    OnApplyChanges.Raise(_result);
    _result.Sub = _objectiveSub;
    // Validity is asked of removals too: without a touchpoint or a hint there is no action either
    // way.
    if (!_result.IsValid() || !_result.HasChanges(LinkedObjective())) return nullptr;
    return _result.IsObjective ? GetUpdateObjectiveAction() : GetRemoveObjectiveAction();
}

ActionList ObjectiveGroup::GetResultingActionMulti(const Objective* shared) {
    // Joining does not depend on the row having been touched. The row that owns the shared
    // objective fails the last test and gets its plain action.
    if (shared && _objectiveSub && LinkedObjective() != shared) return ChangeObjectiveToMultiObjective(*shared);
    ActionList actions;
    if (auto action = GetResultingAction()) actions.push_back(std::move(action));
    return actions;
}

ActionList ObjectiveGroup::ChangeObjectiveToMultiObjective(const Objective& shared) {
    // The controls are not asked here, so the wish is recorded by hand for FinishApplying to
    // check.
    _result.IsObjective = true;
    ActionList actions;
    // An object with another objective leaves that one first, which gives two actions instead of
    // one.
    if (LinkedObjective()) actions.push_back(GetRemoveObjectiveAction());
    actions.push_back(std::make_unique<JoinObjectiveAction>(_objectiveSub, shared));
    return actions;
}

std::unique_ptr<TrackedAction> ObjectiveGroup::GetRemoveObjectiveAction() const {
    return std::make_unique<RemoveObjectiveAction>(_objectiveSub);
}

std::unique_ptr<TrackedAction> ObjectiveGroup::GetUpdateObjectiveAction() const {
    return std::make_unique<UpdateObjectiveAction>(_result.Hint.Name(), _result.Touchpoint, _objectiveSub);
}

bool ObjectiveGroup::FinishApplying() {
    // Refused means that an objective was wanted and there is still none after the actions ran.
    // The exchange also empties the record for the next round.
    const bool isRefused = std::exchange(_result, {}).IsObjective && !LinkedObjective();
    if (isRefused) {
        if (!CurrentMapData::Instance().CanAddNewObjective()) CurrentMapData::OnMaxObjectiveCountExeededEvent.Raise();
        OnRefused.Raise();
    }
    _changed = false;
    return !isRefused;
}

}  // namespace velmora
