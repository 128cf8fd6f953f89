/*
 * Switches the selected objects on in the other shift or off in the current one, depending on what
 * the selection has in common. Selection and shift events merely mark the button stale, and the
 * next OnFrame examines the selection once. That look sets _isEnable, which decides what a press
 * does, together with the icon, the tooltip and whether the button can be pressed. After a press
 * the look is repeated at once, without waiting for the frame.
 */
#include "editor/tools/shifts/ChangeShiftStateButton.h"

#include "core/util/Log.h"
#include "editor/tools/selection/ArchitectSelector.h"
#include "editor/tools/selection/Selectable.h"
#include "editor/tools/shifts/ShiftWatching.h"
#include "map/shifts/DistributeShifts.h"
#include "map/shifts/EnabledByShiftSub.h"
#include "ui/tooltips/UITooltipAttachment.h"

namespace velmora {

void ChangeShiftStateButton::Describe(Fields<ChangeShiftStateButton>& fields) {
    using Self = ChangeShiftStateButton;
    fields.Add("_enableInOtherImage", &Self::_enableInOtherImage)
        .Add("_disableInPrimaryImage", &Self::_disableInPrimaryImage)
        .Add("_disableInSecondaryImage", &Self::_disableInSecondaryImage)
        .Add("_tooltipEnableInOtherText", &Self::_tooltipEnableInOtherText)
        .Add("_tooltipDisableInPrimaryText", &Self::_tooltipDisableInPrimaryText)
        .Add("_tooltipDisableInSecondaryText", &Self::_tooltipDisableInSecondaryText)
        .Add("_onEnableInOtherState", &Self::_onEnableInOtherState)
        .Add("_onDisableInOtherState", &Self::_onDisableInOtherState);
}

// An object that is not shown in the current shift fails for either value of shouldBeEnabled. In
// the primary shift, an object enabled there alone passes with false, and one enabled in both
// passes with true.
bool ChangeShiftStateButton::CheckEnabledInMode(const Selectable& selectable, bool shouldBeEnabled) {
    const auto* visibility = selectable.GetComponent<EnabledByShiftSub>();
    if (!visibility || !visibility->ModeEnabled()[Shift::Mode()]) return false;
    return visibility->ModeEnabled()[Shift::GetOppositeShiftMode(Shift::Mode())] == shouldBeEnabled;
}

void ChangeShiftStateButton::OnPressed() {
    _isEnable ? EnableSelectionInOtherState() : DisableSelectionInCurrentState();
}

// The events are raised once per changed object, so a selection of three raises them three times.
// An object without DistributeShifts is logged and skipped, and the rest still go through.
void ChangeShiftStateButton::EnableSelectionInOtherState() {
    for (const Selectable* selectable : ArchitectSelector::SelectedComponents<Selectable>()) {
        if (auto* shifts = selectable->GetComponent<DistributeShifts>()) {
            shifts->DistributeEnabledIn(Shift::GetOppositeShiftMode(Shift::Mode()));
            _onEnableInOtherState.Raise();
            OnAnyEnabledInOtherShift.Raise();
        } else {
            Log::PostLog(ESeverity::Warning,
                         "Attempted to enable an object without DistributeShifts in the other shift");
        }
    }
    // The changed objects are now in both shifts, so this look can turn the button round to
    // disabling.
    SetInteractionAvailable();
}

void ChangeShiftStateButton::DisableSelectionInCurrentState() {
    for (const Selectable* selectable : ArchitectSelector::SelectedComponents<Selectable>()) {
        if (auto* shifts = selectable->GetComponent<DistributeShifts>()) {
            shifts->DistributeDisabledIn(Shift::Mode());
            _onDisableInOtherState.Raise();
        } else {
            Log::PostLog(ESeverity::Warning,
                         "Attempted to disable an object without DistributeShifts in the current shift");
        }
    }
    // A lock must not keep an object selected that can no longer be seen.
    ArchitectSelector::DeselectAllObjects(true);
    // The selection has just been cleared, so this look leaves the button not interactable.
    SetInteractionAvailable();
}

// Without all three icons the component removes itself before it subscribes to anything, because
// ShowLook uses each of them unchecked.
void ChangeShiftStateButton::OnCreate() {
    if (!_enableInOtherImage || !_disableInPrimaryImage || !_disableInSecondaryImage) {
        Log::PostLog(ESeverity::Warning, "Missing Image to Enable, Self destructing");
        return DestroyComponent();
    }
    ArchitectSelector::OnObjectSelected.Subscribe(this, &ChangeShiftStateButton::MarkStale);
    ArchitectSelector::OnObjectDeselected.Subscribe(this, &ChangeShiftStateButton::MarkStale);
    WatchShifts(this, &ChangeShiftStateButton::MarkStale);
}

void ChangeShiftStateButton::OnFrame() {
    // The flag is cleared before the look, so a change reported during it is kept for the next
    // frame. It starts out true, which gives the button its first look. The destroyed check covers
    // a component that removed itself in OnCreate.
    if (std::exchange(_isStale, false) && !IsDestroyed()) SetInteractionAvailable();
}

void ChangeShiftStateButton::SetInteractionAvailable() {
    const std::vector<Selectable*> selection = ArchitectSelector::ActiveSelectedObjects();
    const auto areAll = [&](bool inOtherShift) {
        return std::ranges::all_of(selection, [=](auto* member) { return CheckEnabledInMode(*member, inOtherShift); });
    };
    const bool areOnlyHere = areAll(false);
    // Objects that differ in their shifts have no common action. The button is then disabled but
    // keeps its last icon and _isEnable.
    if (!Shift::HasAnyShifts() || (!areOnlyHere && !areAll(true))) return OwnButton().SetInteractable(false);

    // An empty selection satisfies all_of, so it takes the enable look here, and the next line
    // keeps it from being pressed.
    _isEnable = areOnlyHere;
    OwnButton().SetInteractable(!selection.empty());
    if (_isEnable) {
        ShowLook(_enableInOtherImage, _tooltipEnableInOtherText);
    } else if (Shift::Mode() == EShiftMode::Primary) {
        ShowLook(_disableInPrimaryImage, _tooltipDisableInPrimaryText);
    } else {
        ShowLook(_disableInSecondaryImage, _tooltipDisableInSecondaryText);
    }
}

// Exactly one of the three icons ends up active, the one passed in.
void ChangeShiftStateButton::ShowLook(const SceneObject* icon, const Term& tooltip) const {
    for (SceneObject* each :
         {_enableInOtherImage.Get(), _disableInPrimaryImage.Get(), _disableInSecondaryImage.Get()}) {
        each->SetActive(each == icon);
    }
    RequireComponent<UITooltipAttachment>()->SetMessage(tooltip);
}

}  // namespace velmora
