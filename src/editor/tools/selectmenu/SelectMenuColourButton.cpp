#include "editor/tools/selectmenu/SelectMenuColourButton.h"

#include "core/util/RoutineAssistant.h"
#include "editor/tools/selection/ArchitectSelector.h"

namespace velmora {

void SelectMenuColourButton::Describe(Fields<SelectMenuColourButton>& fields) {
    fields.Add("_popUpSlots", &SelectMenuColourButton::_popUpSlots)
        .Add("_colouringWindow", &SelectMenuColourButton::_colouringWindow);
}

void SelectMenuColourButton::OnPressed() {
    if (_target) RoutineAssistant::AssistRoutine(OpenColouringWindow(_target));
}

void SelectMenuColourButton::Refresh() {
    ShowGroup(_target);
    DestroyColourWindows();
}

Routine SelectMenuColourButton::OpenColouringWindow(Ref<IIndividuallyRecolourable> recolourable) {
    DestroyColourWindows();
    // The selection's tint would falsify the colours.
    ArchitectSelector::DeselectAllObjects();
    const Ref<SceneObject> window = co_await Spawn(_colouringWindow, _popUpSlots.front());
    if (!window || !recolourable) co_return DestroyColourWindows();
    ArchitectSelector::OnAllObjectsDeselected.Subscribe(this, &SelectMenuColourButton::DestroyColourWindows);
}

void SelectMenuColourButton::DestroyColourWindows() {
    ArchitectSelector::OnAllObjectsDeselected.Unsubscribe(this);
    for (const Ref<SceneObject>& slot : _popUpSlots) slot->DestroyChildren();
}

}  // namespace velmora
