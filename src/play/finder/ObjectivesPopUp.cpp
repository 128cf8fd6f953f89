/*
 * Spawns the pop-up window and fills it with an entry for each known objective. The opening button
 * first clears what stands at the pop-up position, then spawns the window in a routine. The
 * content links each entry to its objective and listens to the entry's flight button, so that the
 * start of one flight locks all the tracked buttons and its end releases them.
 */
#include "play/finder/ObjectivesPopUp.h"

#include "core/util/SceneObjectExtension.h"
#include "play/finder/MoveToObjectiveButton.h"
#include "play/list/ObjectiveUIElement.h"
#include "play/objectives/Objectives.h"

namespace velmora {

void OpenObjectivesPopUpButton::Describe(Fields<OpenObjectivesPopUpButton>& fields) {
    fields.Add("_objectiveFindWindow", &OpenObjectivesPopUpButton::_objectiveFindWindow)
        .Add("_popUpPosition", &OpenObjectivesPopUpButton::_popUpPosition);
}

void OpenObjectivesPopUpButton::OpenPopUp() {
    // With no objectives nothing happens, and a window that is already open stays.
    if (!_objectiveFindWindow || Objectives::ObjectiveList().empty()) return;
    for (SceneObject* window : _popUpPosition->Children()) {
        // What is left of a window that was closed earlier.
        if (window->ChildCount() == 0) window->Destroy();
        // Takes the contents out of a window that is still open. Its empty shell is what the check
        // above removes at a later opening.
        for (SceneObject* panel : window->Children()) SceneObjectExtension::Destroy(panel);
    }
    StartRoutine(SpawnWindow());
}

Routine OpenObjectivesPopUpButton::SpawnWindow() {
    co_await Spawn(_objectiveFindWindow, _popUpPosition);
}

void ObjectivesPopUpContent::Describe(Fields<ObjectivesPopUpContent>& fields) {
    fields.Add("_objectiveUI", &ObjectivesPopUpContent::_objectiveUI)
        .Add("_objectivesContentParent", &ObjectivesPopUpContent::_objectivesContentParent);
}

void ObjectivesPopUpContent::OnStart() {
    // The loop covers the objectives known so far, and the event those that are added while the
    // window is open.
    Objectives::Instance().OnObjectiveAdded.Subscribe(this, &ObjectivesPopUpContent::AddEntry);
    for (const ObjectivePtr& objective : Objectives::ObjectiveList()) AddEntry(objective);
}

void ObjectivesPopUpContent::AddEntry(const ObjectivePtr& objective) {
    const SceneObject* entry = _objectiveUI->Instantiate(_objectivesContentParent);
    entry->GetComponent<ObjectiveUIElement>()->LinkObjective(objective);
    auto* button = entry->GetComponent<MoveToObjectiveButton>();
    // An entry without a flight button is still listed, but takes no part in the locking.
    if (!button) return;
    _spawnedButtons.emplace_back(button);
    button->StartFindObjectiveInMap.Subscribe(this, &ObjectivesPopUpContent::SetButtonsInteractable);
    button->EndFindObjectiveInMap.Subscribe(this, &ObjectivesPopUpContent::SetButtonsInteractable);
}

void ObjectivesPopUpContent::SetButtonsInteractable(bool interactable) {
    // Entries may have been destroyed since they were added, and their references now compare
    // equal to null.
    std::erase(_spawnedButtons, nullptr);
    for (const auto& button : _spawnedButtons) button->SetButtonInteractable(interactable);
}

}  // namespace velmora
