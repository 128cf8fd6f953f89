/*
 * Builds the tiles of the wearable parts, filters them by tab and turns the player's selection
 * into changes of the outfit. UpdateList makes the tiles for all given tabs at once, and ShowTab
 * then only shows or hides them; the active tab stays as it was until ApplyTab or a tab button
 * chooses one. The outfit in CharacterEditorInfo decides what is shown: a change is made there
 * first, and ShowOutfit reads it back into the grid. As ShowOutfit selects buttons itself,
 * _isShowingOutfit keeps those selections from being taken for the player's.
 */
#include "editor/panels/character/AttachmentOptionContent.h"

#include "characters/skin/SkinDatabases.h"
#include "core/util/Log.h"
#include "editor/panels/character/AttachmentColourLayerOptionContent.h"
#include "editor/panels/character/AttachmentOption.h"
#include "editor/panels/character/AttachmentOptionContentTabButton.h"
#include "editor/panels/character/CharacterEditorInfo.h"
#include "editor/panels/character/MeetCount.h"
#include "engine/gui/layout/GridLayout.h"
#include "ui/popups/UIPopUp.h"

namespace velmora {

void AttachmentOptionContent::Describe(Fields<AttachmentOptionContent>& fields) {
    using Self = AttachmentOptionContent;
    fields.Add("_optionPrefab", &Self::_optionPrefab)
        .Add("_clearOptionPrefab", &Self::_clearOptionPrefab)
        .Add("_attachmentOptionContentParent", &Self::_attachmentOptionContentParent)
        .Add("_partTileSize", &Self::_partTileSize)
        .Add("_bodyTileSize", &Self::_bodyTileSize)
        .Add("_characterEditorInfo", &Self::_characterEditorInfo)
        .Add("_colourLayerOptionContent", &Self::_colourLayerOptionContent)
        .Add("_limitationPopUpPrefab", &Self::_limitationPopUpPrefab)
        .Add("_normalLimitationPopUpTitle", &Self::_normalLimitationPopUpTitle)
        .Add("_normalLimitationPopUpMessage", &Self::_normalLimitationPopUpMessage)
        .Add("_normalLimitationPopUpAgree", &Self::_normalLimitationPopUpAgree)
        .Add("_normalLimitationPopUpDecline", &Self::_normalLimitationPopUpDecline)
        .Add("_hardLimitationPopUpTitle", &Self::_hardLimitationPopUpTitle)
        .Add("_hardLimitationPopUpMessage", &Self::_hardLimitationPopUpMessage)
        .Add("_hardLimitationPopUpAccept", &Self::_hardLimitationPopUpAccept)
        .Add("_tabPrefab", &Self::_tabPrefab)
        .Add("_tabSecondaryPrefab", &Self::_tabSecondaryPrefab)
        .Add("_tabContentPrimaryParent", &Self::_tabContentPrimaryParent)
        .Add("_tabContentSecondaryParent", &Self::_tabContentSecondaryParent);
}

void AttachmentOptionContent::UpdateTabs(const std::vector<Tab>& skinTabs) {
    // Removes the sub-tabs of the tabs shown before. ApplyTab fills that row again for the tab it
    // is given.
    UpdateSubTabs({});
    FillTabRow(_tabButtons, skinTabs, *_tabPrefab, _tabContentPrimaryParent, &AttachmentOptionContent::ApplyTab);
}

void AttachmentOptionContent::UpdateList(const std::vector<Tab>& skinTabDescriptions, bool forceClear,
                                         const AssetRef<Rig>& skeletonDataAsset) {
    // A set, so that a slot shared by two tabs yields its parts only once.
    OrderedSet<AssetRef<CombinedSkinSlot>> slots;
    for (const Tab& tab : skinTabDescriptions) {
        for (const auto& slot : tab->SkinSlots) slots.Add(slot);
    }
    const bool canBeEmpty = std::ranges::any_of(slots, [](const auto& slot) { return slot->CanBeEmpty; });
    const auto isWorn = [this](const auto& slot) { return _characterEditorInfo->Outfit().HasAttachmentInSlot(slot); };
    // Checked before anything is touched, so the old tiles stay as they are on failure. The caller
    // passes forceClear when an outfit with none of these slots filled is acceptable.
    if (!canBeEmpty && !forceClear && std::ranges::none_of(slots, isWorn)) {
        return Log::PostLog(ESeverity::Error,
                            "Unable to switch attachment option content because all of the options cannot be empty but "
                            "nothing was selected in the first place");
    }

    OfferClearOption(canBeEmpty);
    const std::vector<Part> parts = WearableParts(slots);
    // The first part decides the cell size for the whole grid, so bodies and other parts are not
    // sized apart within one list. An empty list gets the size for parts.
    const bool areBodies = !parts.empty() && parts.front()->IsBaseSkin;
    _attachmentOptionContentParent->GetComponent<GridLayout>()->SetCellSize(areBodies ? _bodyTileSize : _partTileSize);
    MeetCount(_options, parts.size(), *_optionPrefab, _attachmentOptionContentParent, [this](AttachmentOption& option) {
        _optionsIdentifier.Add(option);
        option.OnAttachmentChange.Subscribe(this, &AttachmentOptionContent::OnSelectedSkinChange);
    });
    for (std::size_t index = 0; index < parts.size(); ++index) {
        _options[index]->LinkAttachment(parts[index], *_colourLayerOptionContent, skeletonDataAsset);
    }
    // The colour rows still belong to the old list. They stay empty until ShowOutfit finds a worn
    // part among the new tiles.
    _colourLayerOptionContent->EmptyColourList();
    OnAttachmentListChanged.Raise(_options);
}

void AttachmentOptionContent::ApplyTab(const Tab& tab) {
    UpdateSubTabs(tab->SubTabs);
    // The same threshold as in FillTabRow: with three sub-tabs the first is shown, which is also
    // the button marked there. With a single one there is no row, and the tab itself is shown.
    ShowTab(tab->SubTabs.size() > 1 ? tab->SubTabs.front() : tab);
}

void AttachmentOptionContent::FillTabRow(TabRow& row, const std::vector<Tab>& tabs, const Template& source,
                                         SceneObject* parent, void (AttachmentOptionContent::*onSelected)(const Tab&)) {
    // One tab offers no choice, so it gives 0 buttons and a hidden row, while three tabs give 3.
    const std::size_t count = tabs.size() > 1 ? tabs.size() : 0;
    parent->SetActive(count > 0);
    MeetCount(row.buttons, count, source, parent, [&](AttachmentOptionContentTabButton& button) {
        row.group.Add(button);
        button.OnTabSelected.Subscribe(this, onSelected);
    });
    for (std::size_t index = 0; index < count; ++index) row.buttons[index]->SetSkinTab(tabs[index]);
    // Only after every button has its tab, so that whatever reacts to the selection finds it set.
    if (count > 0) row.buttons.front()->RequireComponent<SelectButton>()->Select();
}

void AttachmentOptionContent::UpdateSubTabs(const std::vector<Tab>& subTabs) {
    FillTabRow(_secondaryTabButtons, subTabs, *_tabSecondaryPrefab, _tabContentSecondaryParent,
               &AttachmentOptionContent::ShowTab);
}

void AttachmentOptionContent::ShowTab(const Tab& tab) {
    // Set before ShowOutfit, which passes the active tab on to the colour list.
    _activeTab = tab;
    for (const Ref<AttachmentOption>& option : _options) {
        option->Object().SetActive(tab->ValidateAttachment(*option->Attachment));
    }
    // ShowOutfit skips inactive tiles, so it has to run after the loop has decided which ones are
    // shown.
    ShowOutfit();
    OnTabApplied.Raise(tab);
}

std::vector<AttachmentOptionContent::Part> AttachmentOptionContent::WearableParts(
    const OrderedSet<AssetRef<CombinedSkinSlot>>& slots) const {
    std::vector<Part> parts;
    for (const auto& slot : slots) {
        for (const Part& part : AttachmentDatabase::Instance()->GetAttachmentsForSlot(slot)) {
            // Parts with a hard limitation get no tile, while those with a normal one stay and are
            // marked by ShowOutfit. This is judged against the outfit at this moment, so
            // OnSelectedSkinChange asks again when a tile is chosen.
            if (_characterEditorInfo->Outfit().IsLimitedOption(part) != EAttachmentLimitationType::Hard)
                parts.push_back(part);
        }
    }
    return parts;
}

void AttachmentOptionContent::OfferClearOption(bool isOffered) {
    // Built on the first call and afterwards only shown or hidden. It must exist even when
    // clearing is not offered, because ShowOutfit selects it whenever no shown part is worn.
    if (!_clearSlot) {
        _clearSlot = _clearOptionPrefab->Instantiate(_attachmentOptionContentParent)->GetComponent<SelectButton>();
        _clearSlot->SelectionChange.Subscribe(this, &AttachmentOptionContent::ClearActiveTab);
        _optionsIdentifier.Add(*_clearSlot);
    }
    _clearSlot->Object().SetActive(isOffered);
}

void AttachmentOptionContent::ShowOutfit() {
    const WorkingOutfit& outfit = _characterEditorInfo->Outfit();
    const AttachmentOption* worn = nullptr;
    for (const Ref<AttachmentOption>& option : _options) {
        // Hidden tiles keep old markers and colours until ShowTab shows them and comes here again.
        // A part worn from another tab therefore does not count as worn here, and the clear button
        // is selected instead.
        if (!option->Object().IsActiveSelf()) continue;
        option->SetLimitation(outfit.IsLimitedOption(option->Attachment) != EAttachmentLimitationType::None);
        option->SetColour(outfit.GetAllColoursForSlot(option->Attachment->Slot));
        // A tab may span several slots with a worn part in each. The last such tile is then the
        // one selected, and its colours are listed.
        if (outfit.HasAttachmentSelected(option->Attachment)) worn = option;
    }

    // Selecting raises the same events as a press by the player. Without the flag,
    // OnSelectedSkinChange would wear the part again and ClearActiveTab would empty the slots, and
    // both would end up back here.
    _isShowingOutfit = true;
    (worn ? worn->Select() : *_clearSlot).Select();
    _isShowingOutfit = false;
    if (!worn) return _colourLayerOptionContent->EmptyColourList();
    _colourLayerOptionContent->UpdateColourList(*worn->Attachment, _activeTab);
}

void AttachmentOptionContent::OnSelectedSkinChange(AttachmentOption* previous, AttachmentOption* next) {
    if (_isShowingOutfit) return;
    // Holds the parts rather than the tiles, since the answer to a pop-up comes later, when a tile
    // may have been linked to another part.
    const auto wear = [this, before = previous ? previous->Attachment : nullptr, part = next->Attachment] {
        UpdateAttachment(before, part);
    };
    const auto ask = [this](const Term& title, const Term& message, std::vector<PopUpOption> buttons) {
        UIPopUp::Show({.popUp = _limitationPopUpPrefab,
                       .parent = &_characterEditorInfo->Object(),
                       .title = title,
                       .message = message,
                       .buttons = std::move(buttons)});
    };
    // The pressed button is already selected at this point. Declining, or accepting a hard
    // limitation, therefore calls ShowOutfit to move the selection back to what is worn, and the
    // outfit stays unchanged.
    switch (_characterEditorInfo->Outfit().IsLimitedOption(next->Attachment)) {
        case EAttachmentLimitationType::None: wear(); break;
        case EAttachmentLimitationType::Normal:
            ask(_normalLimitationPopUpTitle, _normalLimitationPopUpMessage,
                {{_normalLimitationPopUpAgree, this, wear},
                 {_normalLimitationPopUpDecline, this, &AttachmentOptionContent::ShowOutfit}});
            break;
        case EAttachmentLimitationType::Hard:
            ask(_hardLimitationPopUpTitle, _hardLimitationPopUpMessage,
                {{_hardLimitationPopUpAccept, this, &AttachmentOptionContent::ShowOutfit}});
            break;
    }
    // Raised for each choice by the player, also while a pop-up is still waiting for its answer,
    // so it does not tell that the part is worn.
    OnAttachmentSelectionChanged.Raise(previous, next);
}

void AttachmentOptionContent::UpdateAttachment(const Part& previous, const Part& attachment) {
    _characterEditorInfo->UpdateSelectedAttachment(previous, attachment);
    // Everything is read again, not just the new tile, since the limitations of the other parts
    // depend on what is worn.
    ShowOutfit();
}

void AttachmentOptionContent::ClearActiveTab() {
    // ShowOutfit selects the clear button when nothing is worn, which must not clear anything.
    if (_isShowingOutfit) return;
    for (const auto& slot : _activeTab->SkinSlots) {
        const Part part = _characterEditorInfo->Outfit().GetAttachmentForSlot(slot);
        // A slot can be shared between tabs. If it holds a part that this tab does not show, that
        // part stays on.
        if (part && _activeTab->ValidateAttachment(*part)) _characterEditorInfo->ClearSlot(slot);
    }
    ShowOutfit();
}

}  // namespace velmora
