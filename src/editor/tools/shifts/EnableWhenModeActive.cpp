/*
 * Shows its object while the chosen shift is being edited, checking at start and whenever the
 * watched shifts change.
 */
#include "editor/tools/shifts/EnableWhenModeActive.h"

#include "core/util/SceneObjectExtension.h"
#include "editor/tools/shifts/ShiftWatching.h"

namespace velmora {

void EnableWhenModeActive::Describe(Fields<EnableWhenModeActive>& fields) {
    fields.Add("_modeToCheckFor", &EnableWhenModeActive::_modeToCheckFor);
}

void EnableWhenModeActive::OnCreate() {
    WatchShifts(this, &EnableWhenModeActive::Refresh);
}

void EnableWhenModeActive::Refresh() const {
    const bool isShown = IsShiftBeingEdited(_modeToCheckFor);
    // An object already in the wanted state is left untouched.
    if (isShown != Object().IsActiveSelf()) SceneObjectExtension::SetShown(&Object(), isShown);
}

}  // namespace velmora
