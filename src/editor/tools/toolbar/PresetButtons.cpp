/*
 * Opens the window for saving a preset and carries the tutorial's tag to it, and deletes a preset
 * once the player confirms. The tag can arrive before or after the window opens, so it is stored
 * here and passed on at either moment.
 */
#include "editor/tools/toolbar/PresetButtons.h"

#include "editor/panels/catalogue/AssetPickerPresetEntry.h"
#include "editor/panels/catalogue/FilterText.h"
#include "editor/saving/SavePresetButton.h"
#include "editor/tools/context/ContextMenu.h"
#include "editor/tools/tutorial/TutorialHandler.h"
#include "editor/tools/tutorial/TutorialWindow.h"
#include "editor/tools/tutorial/TutorialWindowData.h"
#include "map/catalogue/EntityDataCollection.h"
#include "ui/windows/UIWindow.h"

namespace velmora {

void SaveAsPresetButton::OnPressed() {
    UIWindow::Open(ContextMenu::PresetWindowRef(), true, this, [this](UIWindow* window) {
        _saveButton = window->GetComponentBelow<SavePresetButton>(ESearch::IncludeInactive);
        // Hands over a tag that was set before there was a save button to take it.
        SetTutorialTag(_tutorialTag);
    });
}

void SaveAsPresetButton::OnCreate() {
    // This override replaces the base's, which has to be called for the button to go on following
    // the selection.
    SelectionButton::OnCreate();
    TutorialHandler::OnTutorialStartPhase.Subscribe(this, &SaveAsPresetButton::OnTutorialStartPhase);
    TutorialHandler::OnTutorialEndPhase.Subscribe(this, [this] { SetTutorialTag({}); });
}

void SaveAsPresetButton::OnTutorialStartPhase(TutorialWindow* window, ETutorialEventsToSubscribe linkedEvent) {
    if (linkedEvent != ETutorialEventsToSubscribe::PresetAdded || !window) return;
    // The step's tag ends in a digit, and the next step filters by the following one.
    const std::string& tag = window->LinkedData()->Tags.at(0);
    // A tag "Preset1" becomes "Preset2". The tag must not be empty, as its last character is read.
    SetTutorialTag(FilterText::Replace(tag, tag.substr(tag.size() - 1), std::to_string(tag.back() - '0' + 1)));
}

void SaveAsPresetButton::SetTutorialTag(std::string tag) {
    _tutorialTag = std::move(tag);
    if (_saveButton) _saveButton->TagToAdd = _tutorialTag;
}

void DeletePresetButton::Describe(Fields<DeletePresetButton>& fields) {
    fields.Inherit<CreateTwoOptionPopUpButton>().Add("_presetEntry", &DeletePresetButton::_presetEntry);
}

void DeletePresetButton::OnLeftButtonPressed() {
    // The name to remove is read from the tile's entry, so without an entry nothing is deleted.
    if (_presetEntry)
        EntityDataCollection::Instance()->RemoveRuntimePresetData(_presetEntry->LinkedPresetEntityData->PresetName);
}

}  // namespace velmora
