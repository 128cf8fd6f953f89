/*
 * Asks for confirmation, removes the configured shift and cleans up afterwards. The cleanup hangs
 * on the OnRemoveShift event and not on the press, so it also runs when something else removes the
 * shift.
 */
#include "editor/tools/shifts/RemoveShiftButton.h"

#include "editor/tools/history/ActionTracker.h"
#include "map/shifts/Shift.h"
#include "ui/popups/UIPopUp.h"

namespace velmora {

void RemoveShiftButton::Describe(Fields<RemoveShiftButton>& fields) {
    fields.Add("_mode", &RemoveShiftButton::_mode)
        .Add("_onRemove", &RemoveShiftButton::_onRemove)
        .Add("_popUpHeaderRemoveShift", &RemoveShiftButton::_popUpHeaderRemoveShift)
        .Add("_popUpTextRemoveShift", &RemoveShiftButton::_popUpTextRemoveShift)
        .Add("_popUpButtonRemoveShift", &RemoveShiftButton::_popUpButtonRemoveShift)
        .Add("_popUpButtonCancel", &RemoveShiftButton::_popUpButtonCancel)
        .Operation("RemoveShift", &RemoveShiftButton::RemoveShift);
}

// Without a title or a message there is no pop-up, and the press does nothing rather than remove
// the shift unasked.
void RemoveShiftButton::OnPressed() {
    if (_popUpHeaderRemoveShift.IsEmpty() || _popUpTextRemoveShift.IsEmpty()) return;
    UIPopUp::Show(
        {.title = _popUpHeaderRemoveShift,
         .message = _popUpTextRemoveShift,
         .buttons = {{_popUpButtonCancel}, {_popUpButtonRemoveShift, this, &RemoveShiftButton::RemoveShift}}});
}

void RemoveShiftButton::RemoveShift() {
    Shift::RemoveShiftMode(_mode);
}

void RemoveShiftButton::OnStart() {
    Shift::Instance().OnRemoveShift.Subscribe(this, &RemoveShiftButton::OnShiftRemoved);
}

// The history is emptied before _onRemove is raised, so its listeners no longer find the old
// steps.
void RemoveShiftButton::OnShiftRemoved() {
    // Its steps may speak of objects and values that went with the shift.
    ActionTracker::ClearTrackedActions();
    _onRemove.Raise();
}

}  // namespace velmora
