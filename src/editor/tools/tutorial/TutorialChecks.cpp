/*
 * Runs a step's list of checks and folds their answers into one verdict. The first evaluation
 * comes as the step begins: some checks record a starting state in it and others fail on purpose,
 * so that what was already true does not count for them. A check that needs time starts a delay,
 * whose end raises OnDelayComplete to ask for another evaluation.
 */
#include "editor/tools/tutorial/TutorialChecks.h"

#include "core/flow/PlaymodeChanger.h"
#include "core/storage/SerializationHelper.h"
#include "core/util/RoutineAssistant.h"
#include "editor/panels/catalogue/AssetPicker.h"
#include "editor/panels/catalogue/EntityTagFilterButton.h"
#include "editor/tools/history/ActionTracker.h"
#include "editor/tools/history/LookActions.h"
#include "editor/tools/selection/ArchitectMover.h"
#include "editor/tools/selection/ArchitectSelector.h"
#include "editor/tools/tutorial/TutorialActions.h"
#include "map/files/CurrentMapData.h"
#include "map/movement/PathSub.h"
#include "map/shifts/Shift.h"

namespace velmora {

// An empty list passes at once, while a list in which nothing calls Require stays incomplete.
// InitialCheck falls only after the loop, so every check of the first run sees it as true.
bool TutorialChecks::Evaluate(const std::vector<TutorialCheck>& checks) {
    IsComplete = checks.empty();
    CanComplete = true;
    for (const TutorialCheck& check : checks) check.Run(*this);
    InitialCheck = false;
    return IsComplete;
}

// With 10 objects at the start and a requirement of 1, the count must reach 11. After that the
// baseline is 0, so 10 objects still pass.
void TutorialChecks::SpawnedEntity(int requirement) {
    if (InitialCheck) _objectCountOnStart = CurrentMapData::ObjectCount();
    Require(CurrentMapData::ObjectCount() >= _objectCountOnStart + requirement);
    // A spawn once seen counts for the rest of the step, even when the object goes again.
    if (IsComplete) _objectCountOnStart = 0;
}

void TutorialChecks::ChangedTag(const std::string& requirement) {
    const AssetPicker* const catalogue = TutorialActions::Catalogue();
    if (!catalogue) return Require(false);
    const auto words = SerializationHelper::Split(catalogue->ActiveFilter(), ' ');
    Require(std::ranges::find(words, EntityTagFilterButton::FilterOnFirstTag(requirement)) != words.end());
}

// One delay serves the whole step: a call made while it runs does not restart it, and
// DelayComplete keeps a finished one from starting again.
void TutorialChecks::WaitForSeconds(float time) {
    if (!DelayComplete && !_delayRoutine) _delayRoutine = RoutineAssistant::AssistRoutine(Delay(time));
    Require(DelayComplete);
}

void TutorialChecks::OnWindowOpened(EWindowIds requirement) {
    Require(UIWindow::CurrentId() == requirement);
}

void TutorialChecks::OnWindowClosed(EWindowIds requirement) {
    Require(!InitialCheck && UIWindow::CurrentId() != requirement);
}

void TutorialChecks::PathEditingFinished(int requirement) {
    const auto paths = ArchitectSelector::SelectedComponents<PathSub>();
    Require(ArchitectSelector::AllSelectedObjects().size() == 1 && !paths.empty() &&
            std::ssize(paths.front()->GetPath()) >= requirement);
}

void TutorialChecks::GameModeChanged(EGameState requiredState) {
    Require(PlaymodeChanger::IsIn(requiredState));
}

void TutorialChecks::MirrorActionCreated() {
    const auto isFlip = [](const auto& action) { return dynamic_cast<const FlipAction*>(action.get()) != nullptr; };
    const ActionTracker::Groups& history = ActionTracker::TrackedActions();
    // Looks only at the newest group of actions, and not in the first run, when a flip from before
    // the step could still be there.
    Require(!InitialCheck && !history.empty() && std::ranges::any_of(history.back()->GroupedActions(), isFlip));
}

void TutorialChecks::OnShift(EShiftMode requiredMode) {
    Require(Shift::Mode() == requiredMode);
}

void TutorialChecks::OnAttachToContainer() {
    Require(!InitialCheck && !ArchitectMover::MoveActive());
}

void TutorialChecks::OnCameraMoved(float duration) {
    InitialCheck ? Require(false) : WaitForSeconds(duration);
}

void TutorialChecks::OnObjectSelected(const std::string& name) {
    Require(std::ranges::any_of(ArchitectSelector::AllSelectedObjects(),
                                [&](const Ref<Selectable>& member) { return member->Object().Name() == name; }));
}

void TutorialChecks::Require(bool condition) {
    // A failure sticks: the answers true, false, true leave both flags false.
    IsComplete = CanComplete = CanComplete && condition;
}

Routine TutorialChecks::Delay(float time) {
    co_await Seconds(time);
    // Set before the event is raised, since the evaluation that follows reads it.
    DelayComplete = true;
    OnDelayComplete.Raise();
}

}  // namespace velmora
