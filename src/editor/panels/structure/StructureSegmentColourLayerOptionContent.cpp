/*
 * Offers a button for each colour group in use, with one picker between them. Four events of the
 * bridge lead to Refill, which reads the current colours afresh and fits the buttons to them. A
 * button's request opens the picker, and the picker's answer goes to that button and through the
 * bridge to the building. The bridge's colour events are not among the four, so recolouring does
 * not refill the buttons or close the picker.
 */
#include "editor/panels/structure/StructureSegmentColourLayerOptionContent.h"

#include "editor/panels/character/MeetCount.h"
#include "editor/panels/colour/AttachmentColourLayerOption.h"
#include "editor/panels/colour/ColourOptionContent.h"

namespace velmora {

using Self = StructureSegmentColourLayerOptionContent;

void StructureSegmentColourLayerOptionContent::Describe(Fields<Self>& fields) {
    fields.Add("_optionTemplate", &Self::_optionTemplate)
        .Add("_colourPickerTemplate", &Self::_colourPickerTemplate)
        .Add("_structureUIBridge", &Self::_structureUIBridge)
        .Add("_colourOptionContentParent", &Self::_colourOptionContentParent)
        .Add("_colourPickerParent", &Self::_colourPickerParent);
}

void StructureSegmentColourLayerOptionContent::OnCreate() {
    _structureUIBridge->OnSegmentStateChanged.Subscribe(this, &Self::Refill);
    _structureUIBridge->OnSelectionChanged.Subscribe(this, &Self::Refill);
    _structureUIBridge->OnAddonCategoryChanged.Subscribe(this, &Self::Refill);
    _structureUIBridge->OnAddonSelectionChanged.Subscribe(this, &Self::Refill);
}

void StructureSegmentColourLayerOptionContent::Refill() {
    // Not told by the event, since a choice may be finished after the player has turned to something else.
    const StructureSubUIBridge& bridge = *_structureUIBridge;
    FillOptions(bridge.CurrentType() == EStructureSegmentType::Addons ? bridge.GetCurrentlyRelevantGroupedAddonColours()
                                                                      : bridge.GetCurrentlyRelevantGroupedColours());
}

void StructureSegmentColourLayerOptionContent::FillOptions(const ColoursByGroupType& colours) {
    using enum EColourGroupType;
    std::vector groups{Primary, Secondary, Tertiary, Quaternary, Quinary};
    // The list fixes the order of the buttons, whatever the order in the map. If only Primary and
    // Tertiary are present, they become buttons 0 and 1.
    std::erase_if(groups, [&](EColourGroupType group) { return !colours.Contains(group); });
    // The loop below indexes the options by group, so there must be as many options as groups
    // before it starts.
    MeetOptionCount(groups.size());
    // An open picker answers for a button and layer that may now stand for another colour, so it
    // goes at each refill.
    _colourPickerParent->DestroyChildren();
    for (std::size_t index = 0; index < groups.size(); ++index) {
        // Find can be dereferenced, because groups missing from the map were erased above.
        _options[index]->LinkColour(*colours.Find(groups[index]));
        // The button carries the number of its group, not its position. It comes back as the layer
        // id when the button asks for the picker.
        _options[index]->SetLayer(static_cast<int>(groups[index]));
        _options[index]->ShowAsOpen(false);
    }
}

void StructureSegmentColourLayerOptionContent::MeetOptionCount(std::size_t count) {
    MeetCount(_options, count, *_optionTemplate, _colourOptionContentParent,
              [this](AttachmentColourLayerOption& option) {
                  option.OnColourPickerRequest.Subscribe(this, &Self::InstantiateColourPicker);
              });
}

void StructureSegmentColourLayerOptionContent::InstantiateColourPicker(int colourLayerId,
                                                                       AttachmentColourLayerOption* option) {
    // The first request makes the picker, and later ones use it again until a refill destroys it.
    if (_colourPickerParent->ChildCount() == 0) _colourPickerTemplate->Instantiate(_colourPickerParent);
    // Marks the asking button as open and the others as closed, since they share the picker.
    for (const auto& other : _options) other->ShowAsOpen(other == option);

    ColourOptionContent& picker = *_colourPickerParent->GetComponentBelow<ColourOptionContent>();
    // The picker still holds the handler of the button that asked before. Left in place, it would
    // give that button and its layer the new colour too.
    picker.OnClose.Clear();
    picker.OnClose.Subscribe(option, [this, option, colourLayerId](const AssetRef<PredefinedColour>& colour) {
        option->LinkColour(colour);
        // Undoes the cast from SetLayer, so the id must be a valid colour group.
        _structureUIBridge->UpdateColour(static_cast<EColourGroupType>(colourLayerId), colour->Value());
    });
    picker.CullColours(ColourOptionContent::RESERVED_KINDS);
    picker.SetSelectedColour(option->CurrentlySelectedRawColour(), true);
}

}  // namespace velmora
