/*
 * Lists the colour layers of the worn part as rows and opens one shared picker for the row that
 * was pressed. UpdateColourList and EmptyColourList both end in FillOptions, which closes the
 * picker and refills the rows. A picked colour goes to the row, then to the outfit through
 * CharacterEditorInfo, and last to the listeners of OnColourChange.
 */
#include "editor/panels/character/AttachmentColourLayerOptionContent.h"

#include "editor/panels/character/CharacterEditorInfo.h"
#include "editor/panels/character/MeetCount.h"
#include "editor/panels/colour/AttachmentColourLayerOption.h"
#include "editor/panels/colour/ColourOptionContent.h"

namespace velmora {

void AttachmentColourLayerOptionContent::Describe(Fields<AttachmentColourLayerOptionContent>& fields) {
    using Self = AttachmentColourLayerOptionContent;
    fields.Add("_optionPrefab", &Self::_optionPrefab)
        .Add("_colourPickerPrefab", &Self::_colourPickerPrefab)
        .Add("_characterEditorInfo", &Self::_characterEditorInfo)
        .Add("_colourOptionContentParent", &Self::_colourOptionContentParent)
        .Add("_colourPickerParent", &Self::_colourPickerParent);
}

void AttachmentColourLayerOptionContent::UpdateColourList(const AttachmentReference& attachment,
                                                          const AssetRef<SkinTabDescription>& skinTab) {
    _skinTab = skinTab;
    _skinSlot = attachment.Slot;
    FillOptions(_characterEditorInfo->Outfit().GetColoursForSlot(_skinSlot));
}

void AttachmentColourLayerOptionContent::EmptyColourList() {
    _skinSlot = nullptr;
    FillOptions({});
}

void AttachmentColourLayerOptionContent::FillOptions(const ColoursByGroupType& colours) {
    // A picker belongs to the layer whose row was pressed, and the rows are about to show other layers. Until a row
    // is pressed again, the parts have the room to themselves.
    CloseColourPicker();
    MeetCount(_options, colours.size(), *_optionPrefab, _colourOptionContentParent, [this](auto& row) {
        row.OnColourPickerRequest.Subscribe(this, &AttachmentColourLayerOptionContent::InstantiateColourPicker);
    });

    // Rows are handed out only to layers that have a colour, in the order of their ids. With
    // colours for the first and third group, the second row gets the third id. The keys must lie
    // from Primary up to, but not including, Max, or a row stays unlinked.
    auto row = _options.begin();
    for (int id = static_cast<int>(EColourGroupType::Primary); id < static_cast<int>(EColourGroupType::Max); ++id) {
        const Colour* const colour = colours.Find(static_cast<EColourGroupType>(id));
        if (!colour) continue;
        (*row)->LinkColour(*colour);
        (*row++)->SetLayer(id);
    }
}

void AttachmentColourLayerOptionContent::InstantiateColourPicker(int colourLayerId, AttachmentColourLayerOption* row) {
    // An open picker is reused when another row is pressed. Its choice of colours stays right,
    // because a new tab comes in through UpdateColourList, which closes the picker.
    if (!_picker) {
        _colourPickerParent->SetActive(true);
        _picker = _colourPickerPrefab->Instantiate(_colourPickerParent)->GetComponent<ColourOptionContent>();
        _picker->CullColours({.regular = _skinTab->RegularColours,
                              .skin = _skinTab->SkinColours,
                              .hair = _skinTab->HairColours,
                              .ui = true,
                              .line = true});
    }
    for (const auto& option : _options) option->ShowAsOpen(option == row);
    // Each handler captures its own row and layer, so the one of the row pressed before has to go,
    // or one pick would recolour both. The new one is added after the current colour is set, so
    // setting it cannot count as a pick.
    _picker->OnClose.Clear();
    _picker->SetSelectedColour(row->CurrentlySelectedRawColour(), true);
    _picker->OnClose.Subscribe(row, [this, colourLayerId, row](const AssetRef<PredefinedColour>& colour) {
        Pick(colour, static_cast<EColourGroupType>(colourLayerId), *row);
    });
}

void AttachmentColourLayerOptionContent::Pick(const AssetRef<PredefinedColour>& colour, EColourGroupType group,
                                              AttachmentColourLayerOption& row) const {
    // Picking the colour that the row already has changes nothing and raises no event.
    if (colour->IsColour(row.CurrentlySelectedRawColour())) return;
    row.LinkColour(colour);
    // The outfit is updated before the event, so listeners that read it find the new colour.
    _characterEditorInfo->UpdateSelectedColour(_skinSlot, group, colour->Value());
    OnColourChange.Raise(*colour, group);
}

void AttachmentColourLayerOptionContent::CloseColourPicker() {
    // The picker lives under this parent and goes with its children. With the reference cleared,
    // the next press builds a new one.
    _picker = nullptr;
    _colourPickerParent->DestroyChildren();
    _colourPickerParent->SetActive(false);
    for (const auto& option : _options) option->ShowAsOpen(false);
}

}  // namespace velmora
