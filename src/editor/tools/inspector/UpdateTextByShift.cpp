/*
 * Sets the text once, on creation, to the translated name of a shift's type.
 */
#include "editor/tools/inspector/UpdateTextByShift.h"

#include "engine/gui/graphics/Text.h"
#include "engine/text/Utf8.h"
#include "map/shifts/Shift.h"

namespace velmora {

void UpdateTextByShift::Describe(Fields<UpdateTextByShift>& fields) {
    fields.Add("ShiftMode", &UpdateTextByShift::ShiftMode);
}

void UpdateTextByShift::OnCreate() {
    // A shift that the map lacks has no type to look up, so the text stays as it is.
    if (std::ranges::count(Shift::ShiftModes(), ShiftMode) == 0) return;
    // The term is built from the enum name: a type called Night would give SHIFTS/NIGHT.
    RequireComponent<Text>()->SetTerm(Term("SHIFTS/" + Utf8::Upper(EnumName(Shift::GetShiftTypeForMode(ShiftMode)))));
}

}  // namespace velmora
