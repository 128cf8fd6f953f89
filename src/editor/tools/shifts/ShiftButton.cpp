/*
 * Sends the map to its next shift without delays, and restyles the image beside it when a shift is
 * announced rather than when pressed, so shifts started elsewhere show too. Any shift but the
 * secondary gets the default style.
 */
#include "editor/tools/shifts/ShiftButton.h"

#include "engine/gui/graphics/Image.h"
#include "map/shifts/Shift.h"

namespace velmora {

void ShiftButton::Describe(Fields<ShiftButton>& fields) {
    fields.Add("_defaultColours", &ShiftButton::_defaultColours)
        .Add("_alternateColours", &ShiftButton::_alternateColours);
}

void ShiftButton::OnCreate() {
    Shift::Instance().OnShift.Subscribe(this, &ShiftButton::OnShifted);
}

void ShiftButton::ExecuteShift() const {
    Shift::ShiftToNext(0, 0);
}

void ShiftButton::OnShifted(EShiftMode, EShiftMode next) const {
    RequireComponent<Image>()->SetStyle(next == EShiftMode::Secondary ? _alternateColours : _defaultColours);
}

}  // namespace velmora
