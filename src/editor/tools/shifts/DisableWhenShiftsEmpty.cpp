/*
 * Shows or hides its object depending on whether the map has a second shift.
 */
#include "editor/tools/shifts/DisableWhenShiftsEmpty.h"

#include "core/util/SceneObjectExtension.h"
#include "editor/tools/shifts/ShiftWatching.h"

namespace velmora {

void DisableWhenShiftsEmpty::Describe(Fields<DisableWhenShiftsEmpty>& fields) {
    fields.Add("_setActive", &DisableWhenShiftsEmpty::_setActive);
}

void DisableWhenShiftsEmpty::OnCreate() {
    WatchShifts(this, &DisableWhenShiftsEmpty::Refresh);
}

void DisableWhenShiftsEmpty::Refresh() const {
    // With _setActive false the object is shown while there is a second shift, with true while
    // there is none.
    const bool isShown = Shift::HasAnyShifts() != _setActive;
    if (isShown != Object().IsActiveSelf()) SceneObjectExtension::SetShown(&Object(), isShown);
}

}  // namespace velmora
