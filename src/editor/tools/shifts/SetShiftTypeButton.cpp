/*
 * Gives one shift the type this button stands for, and shows the button only while that would
 * change something. Each watched shift event, and the start, decides anew whether the object is
 * active.
 */
#include "editor/tools/shifts/SetShiftTypeButton.h"

#include "editor/tools/shifts/ShiftWatching.h"

namespace velmora {

void SetShiftTypeButton::Describe(Fields<SetShiftTypeButton>& fields) {
    fields.Add("_modeToSelectFor", &SetShiftTypeButton::_modeToSelectFor)
        .Add("_typeToRepresent", &SetShiftTypeButton::_typeToRepresent)
        .Add("_uniqueType", &SetShiftTypeButton::_uniqueType);
}

void SetShiftTypeButton::SetShiftType() const {
    Shift::SetShiftType(_modeToSelectFor, _typeToRepresent);
}

void SetShiftTypeButton::OnCreate() {
    WatchShifts(this, &SetShiftTypeButton::SetInteractionAvailable);
}

void SetShiftTypeButton::SetInteractionAvailable() const {
    // A unique Day button for one shift hides when that shift is Day, and also when the opposite
    // one is. Without the unique flag only the first case hides it.
    const bool isTaken = _uniqueType && IsTypeOf(Shift::GetOppositeShiftMode(_modeToSelectFor));
    Object().SetActive(!isTaken && !IsTypeOf(_modeToSelectFor));
}

bool SetShiftTypeButton::IsTypeOf(EShiftMode mode) const {
    return MapHasShift(mode) && Shift::GetShiftTypeForMode(mode) == _typeToRepresent;
}

}  // namespace velmora
