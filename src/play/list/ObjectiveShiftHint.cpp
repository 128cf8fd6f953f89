/*
 * Shows one icon for a given shift mode, picked by the shift type that the map assigns to that
 * mode. The choice is made again when a type changes, when a mode is added and when the owner
 * changes its request, so these may come in any order.
 */
#include "play/list/ObjectiveShiftHint.h"

#include "map/shifts/Shift.h"

namespace velmora {

void ObjectiveShiftHint::Describe(Fields<ObjectiveShiftHint>& fields) {
    fields.Add("_modeToRepresent", &ObjectiveShiftHint::_modeToRepresent)
        .Add("_shiftImages", &ObjectiveShiftHint::_shiftImages)
        .Operation("EnableImage", &ObjectiveShiftHint::EnableImage);
}

void ObjectiveShiftHint::OnCreate() {
    Shift::Instance().OnShiftTypeChanged.Subscribe(this, &ObjectiveShiftHint::DisplayImage);
    Shift::Instance().OnShiftModeAdded.Subscribe(this, &ObjectiveShiftHint::DisplayImage);
    DisplayImage();
}

void ObjectiveShiftHint::SetShouldDisplay(bool shouldDisplay) {
    _shouldDisplay = shouldDisplay;
    DisplayImage();
}

void ObjectiveShiftHint::DisplayImage() const {
    const bool isShown = _shouldDisplay && std::ranges::count(Shift::ShiftModes(), _modeToRepresent) > 0;
    // Goes through all the icons, so that a changed type also switches off the old one.
    for (const auto& [type, image] : _shiftImages) {
        image->SetActive(isShown && type == Shift::GetShiftTypeForMode(_modeToRepresent));
    }
}

}  // namespace velmora
