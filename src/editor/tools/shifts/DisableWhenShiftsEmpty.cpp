#include "editor/tools/shifts/DisableWhenShiftsEmpty.h"

#include "core/util/SceneObjectExtension.h"
#include "map/shifts/Shift.h"

namespace velmora {

void DisableWhenShiftsEmpty::Describe(Fields<DisableWhenShiftsEmpty>& fields) {
    fields.Add("_setActive", &DisableWhenShiftsEmpty::_setActive);
}

void DisableWhenShiftsEmpty::OnCreate() {
    Shift& shift = Shift::Instance();
    shift.OnShiftModeAdded.Subscribe(this, &DisableWhenShiftsEmpty::Refresh);
    shift.OnShiftTypeChanged.Subscribe(this, &DisableWhenShiftsEmpty::Refresh);
    shift.OnShift.Subscribe(this, &DisableWhenShiftsEmpty::Refresh);
    shift.OnRemoveShift.Subscribe(this, &DisableWhenShiftsEmpty::Refresh);
}

void DisableWhenShiftsEmpty::Refresh() const {
    const bool isShown = Shift::HasAnyShifts() != _setActive;
    if (isShown != Object().IsActiveSelf()) SceneObjectExtension::SetShown(&Object(), isShown);
}

}  // namespace velmora
