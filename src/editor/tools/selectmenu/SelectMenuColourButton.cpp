/*
 * Opens a colouring window for the selected object and closes it when the selection moves on. A
 * press starts a routine that clears old windows, deselects everything, spawns the new window and
 * mounts the object's colour groups in it. From then on, either a refresh of this button or the
 * deselection of all objects destroys it.
 */
#include "editor/tools/selectmenu/SelectMenuColourButton.h"

#include "core/util/Log.h"
#include "core/util/RoutineAssistant.h"
#include "editor/panels/colour/AdvancedColourOptionContent.h"
#include "editor/tools/selection/ArchitectSelector.h"
#include "editor/tools/tutorial/TutorialHandler.h"

namespace velmora {

void SelectMenuColourButton::Describe(Fields<SelectMenuColourButton>& fields) {
    fields.Add("_popUpSlots", &SelectMenuColourButton::_popUpSlots)
        .Add("_colouringWindow", &SelectMenuColourButton::_colouringWindow)
        .Add("_conflictPopUp", &SelectMenuColourButton::_conflictPopUp);
}

void SelectMenuColourButton::OnPressed() {
    if (_target) RoutineAssistant::AssistRoutine(OpenColouringWindow(_target));
    TutorialHandler::Report(ETutorialEventsToSubscribe::OpenRecolour);
}

void SelectMenuColourButton::Refresh() {
    ShowGroup(_target);
    // A window belongs to the target it was opened for, so a new target closes it.
    DestroyColourWindows();
}

Routine SelectMenuColourButton::OpenColouringWindow(Ref<IIndividuallyRecolourable> recolourable) {
    DestroyColourWindows();
    // The selection's tint would falsify the colours.
    ArchitectSelector::DeselectAllObjects();
    const Ref<SceneObject> window = co_await Spawn(_colouringWindow, _popUpSlots.front());
    // Spawning takes time, in which the window or the object may have vanished, so both are
    // checked again after the wait.
    if (!window || !recolourable) co_return DestroyColourWindows();
    auto* const content = window->GetComponent<AdvancedColourOptionContent>();
    if (!content) {
        co_return Log::PostLog(ESeverity::Warning,
                               "SelectMenuColourButton attempted to create a UI window to pick colour, but it did not "
                               "have colour option content!");
    }
    // Subscribed only now, after the routine's own deselection, so that it is a later one that
    // closes the window.
    ArchitectSelector::OnAllObjectsDeselected.Subscribe(this, &SelectMenuColourButton::DestroyColourWindows);
    content->MountColours(recolourable, recolourable->GetColourGroups(), this);
}

void SelectMenuColourButton::DestroyColourWindows() {
    // Every opening passes through here first, so subscriptions do not pile up when the button is
    // pressed repeatedly.
    ArchitectSelector::OnAllObjectsDeselected.Unsubscribe(this);
    for (const Ref<SceneObject>& slot : _popUpSlots) slot->DestroyChildren();
}

}  // namespace velmora
