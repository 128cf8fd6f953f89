/*
 * Collects the movable objects of a tab and, after a confirmation, applies one shift's position to
 * them all. The first object linked decides which of the two shift buttons can be pressed. A press
 * only opens the pop-up; positions change when its apply button calls Apply with the shift that
 * belongs to the pressed button.
 */
#include "editor/tools/inspector/MoveInspector.h"

#include "editor/tools/selection/ArchitectMover.h"
#include "ui/popups/UIPopUp.h"
#include "ui/windows/UIWindow.h"

namespace velmora {

void MoveInspector::Describe(Fields<MoveInspector>& fields) {
    fields.Add("_defaultButton", &MoveInspector::_defaultButton)
        .Add("_primaryShiftButton", &MoveInspector::_primaryShiftButton)
        .Add("_secondaryShiftButton", &MoveInspector::_secondaryShiftButton)
        .Add("_popUpTitle", &MoveInspector::_popUpTitle)
        .Add("_popUpText", &MoveInspector::_popUpText)
        .Add("_applyButtonText", &MoveInspector::_applyButtonText)
        .Add("_cancelButtonText", &MoveInspector::_cancelButtonText);
}

void MoveInspector::LinkToObject(MovableSub* sub) {
    // The base adds to _subs, so the count below includes this object: 1 for the first, 2 for the
    // second.
    ArchitectInspector::LinkToObject(sub);
    if (_subs.size() > 1) return;
    const auto& positions = sub->ShiftedPositions().Values();
    _primaryShiftButton->SetInteractable(positions.Contains(EShiftMode::Primary));
    _secondaryShiftButton->SetInteractable(positions.Contains(EShiftMode::Secondary));
}

void MoveInspector::OnCreate() {
    // Applies the same shift as the primary button, but LinkToObject never dims it.
    _defaultButton->OnClicked.Subscribe(this, [this] { CreateApplyPopup(EShiftMode::Primary); });
    _primaryShiftButton->OnClicked.Subscribe(this, [this] { CreateApplyPopup(EShiftMode::Primary); });
    _secondaryShiftButton->OnClicked.Subscribe(this, [this] { CreateApplyPopup(EShiftMode::Secondary); });
}

void MoveInspector::CreateApplyPopup(EShiftMode shiftMode) {
    const UIWindow* window = UIWindow::Top();
    // The shift is captured by value, because the answer comes after this method has returned.
    // Cancel has no callback and changes nothing here.
    UIPopUp::Show(
        {.parent = window ? &window->Object() : nullptr,
         .title = _popUpTitle,
         .message = _popUpText,
         .buttons = {{_applyButtonText, this, [this, shiftMode] { Apply(shiftMode); }}, {_cancelButtonText}}});
}

void MoveInspector::Apply(EShiftMode shiftMode) {
    for (const Ref<MovableSub>& sub : _subs) {
        // An object may have gone while the pop-up was open.
        if (!sub) continue;
        sub->Apply(shiftMode);
        // Announced for each object by itself, and only once its position has been applied.
        ArchitectMover::AnnounceMoveEnd(sub->Object());
    }
}

}  // namespace velmora
