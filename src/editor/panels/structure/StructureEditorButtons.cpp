/*
 * Buttons that show the state of the structure editor's bridge and pass presses back to it. Those
 * for categories and segments switch their own object on and off when the bridge raises an event,
 * and keep no state of their own.
 */
#include "editor/panels/structure/StructureEditorButtons.h"

#include "engine/gui/controls/Button.h"
#include "ui/widgets/SelectButton.h"

namespace velmora {

void AddonCategoryButton::Describe(Fields<AddonCategoryButton>& fields) {
    fields.Add("_bridge", &AddonCategoryButton::_bridge).Add("_category", &AddonCategoryButton::_category);
}

void AddonCategoryButton::OnCreate() {
    _bridge->OnSegmentStateChanged.Subscribe(this, &AddonCategoryButton::Refresh);
    _bridge->OnAddonCategoryChanged.Subscribe(this, &AddonCategoryButton::Refresh);
    Refresh();
}

void AddonCategoryButton::Refresh() const {
    // The type is tested first, so HasAddonCategory, which needs the linked copy, is not asked
    // outside the add-on view.
    Object().SetActive(_bridge->CurrentType() == EStructureSegmentType::Addons && _bridge->HasAddonCategory(_category));
    OwnButton().LinkedButton().SetShowsAsOn(_bridge->AddonCategory() == _category);
}

void StructureEditorSegmentButton::Describe(Fields<StructureEditorSegmentButton>& fields) {
    fields.Add("_bridge", &StructureEditorSegmentButton::_bridge);
}

void StructureEditorSegmentButton::OnCreate() {
    // There is no first refresh here, because the type and state only come with the event.
    _bridge->OnSegmentStateChanged.Subscribe(this, &StructureEditorSegmentButton::Refresh);
}

void StructureEditorSegmentButton::Refresh(EStructureSegmentType type, EContainerState state) const {
    Object().SetActive(type != EStructureSegmentType::Addons && _bridge->CanStateChangeCurrentSegment());
    // A state that is neither opened nor closed selects neither tab.
    if (StandsFor(state)) RequireComponent<SelectButton>()->Select();
}

void StructureEditorCloseButton::Describe(Fields<StructureEditorCloseButton>& fields) {
    fields.Inherit<CreateTwoOptionPopUpButton>()
        .Add("_bridge", &StructureEditorCloseButton::_bridge)
        .Add("_accept", &StructureEditorCloseButton::_accept);
}

void StructureEditorCloseButton::OnLeftButtonPressed() {
    // An accepting button applies at once in OnPressed and creates no pop-up, so only the other
    // kind has something to discard.
    if (!_accept) _bridge->DiscardStructureChanges();
}

}  // namespace velmora
