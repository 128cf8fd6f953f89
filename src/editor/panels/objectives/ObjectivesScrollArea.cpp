/*
 * Builds a row for each selected object and applies all rows as one step. Rows are spawned one
 * after another in a routine, so the list can still be growing while the user switches the shared
 * mode. Applying goes through the rows in order: it asks for a row's actions, performs them and
 * lets the row check the outcome before the next is asked. In shared mode the first row's
 * objective is the one that the others join. The button closes the window when every row was
 * accepted.
 */
#include "editor/panels/objectives/ObjectivesScrollArea.h"

#include "editor/panels/objectives/ObjectiveGroup.h"
#include "editor/tools/history/ActionTracker.h"
#include "editor/tools/selection/ArchitectSelector.h"
#include "engine/gui/graphics/Text.h"
#include "map/entities/ObjectiveSub.h"
#include "ui/windows/UIWindow.h"

namespace velmora {

void ObjectivesScrollArea::Describe(Fields<ObjectivesScrollArea>& fields) {
    fields.Add("_objectiveGroupAssetReference", &ObjectivesScrollArea::_objectiveGroupAssetReference)
        .Add("_objectiveCounter", &ObjectivesScrollArea::_objectiveCounter)
        .Operation("ChangeMultiObjective", &ObjectivesScrollArea::ChangeMultiObjective);
}

Routine ObjectivesScrollArea::BuildRows() {
    // A copy, because the routine pauses at each spawn and the selection may change meanwhile.
    const ArchitectSelector::Selection selection = ArchitectSelector::AllSelectedObjects();
    for (const Ref<Selectable>& selected : selection) {
        const Ref<SceneObject> object = co_await Spawn(_objectiveGroupAssetReference, &Object());
        auto* const row = object ? object->GetComponent<ObjectiveGroup>() : nullptr;
        if (!row) continue;
        // The selected object may be gone by the time its row exists. Such a row stays in the list
        // without a link and yields no actions.
        if (auto* sub = selected ? selected->GetComponent<ObjectiveSub>() : nullptr) row->LinkObjective(sub);
        _createdObjects.emplace_back(row);
        // The mode may have been switched on before this row arrived, so it is applied again to
        // hide the row and correct the counter.
        if (_isMultiObjective) ChangeMultiObjective(true);
    }
}

void ObjectivesScrollArea::ChangeMultiObjective(bool active) {
    _isMultiObjective = active;
    for (const Ref<ObjectiveGroup>& row : _createdObjects)
        row->Object().SetActive(!active || row == _createdObjects.front());
    if (!_objectiveCounter) return;
    // With three rows in shared mode, the first stays visible and the counter reads 3.
    _objectiveCounter->SetText(std::to_string(_createdObjects.size()));
    _objectiveCounter->Object().SetActive(active);
}

bool ObjectivesScrollArea::ApplyChanges() {
    ActionList step;
    bool isComplete = true;
    for (const Ref<ObjectiveGroup>& row : _createdObjects) {
        // Asked anew for each row, since the first may have only just made or given up its objective.
        const Objective* shared = _isMultiObjective ? _createdObjects.front()->LinkedObjective() : nullptr;
        ActionList actions = row->GetResultingActionMulti(shared);
        // Redo also performs an action for the first time. It has to run before FinishApplying,
        // which looks at the object's resulting state.
        for (const auto& action : actions) action->Redo();
        if (row->FinishApplying()) {
            std::ranges::move(actions, std::back_inserter(step));
        } else {
            isComplete = false;
        }
    }
    ActionTracker::RegisterAction(std::move(step));
    return isComplete;
}

void ApplyObjectiveChangesButton::Describe(Fields<ApplyObjectiveChangesButton>& fields) {
    fields.Add("_objectivesScrollArea", &ApplyObjectiveChangesButton::_objectivesScrollArea);
}

void ApplyObjectiveChangesButton::OnPressed() {
    // While the window closes, another press would apply again and could step back once too often.
    if (GetComponentAbove<UIWindow>()->IsClosing()) return;
    // After a refusal the window stays open, so that the user sees which rows fell back.
    if (!_objectivesScrollArea || _objectivesScrollArea->ApplyChanges()) UIWindow::Back();
}

}  // namespace velmora
