/*
 * Turns the text of a linked field into the name of a saved preset. Each edit decides whether the
 * button, and the way back out of the window, can be used. A press of the button and a submit in
 * the field both end in the same check, which saves at once, or puts up the two-option pop-up if
 * the name is taken. Saving serializes first, then renders the picture, and the renderer's
 * callback builds the preset and hands it to the collection.
 */
#include "editor/saving/SavePresetButton.h"

#include "core/util/Log.h"
#include "engine/gui/controls/TextField.h"
#include "map/catalogue/EntityDataCollection.h"
#include "map/files/PresetRenderer.h"
#include "map/files/PresetSerializer.h"
#include "map/files/SaveNames.h"
#include "ui/UIButton.h"
#include "ui/popups/UIPopUp.h"
#include "ui/windows/WindowBackButton.h"

namespace velmora {

void SavePresetButton::Describe(Fields<SavePresetButton>& fields) {
    fields.Inherit<CreateTwoOptionPopUpButton>()
        .Add("_inputField", &SavePresetButton::_inputField)
        .Add("_windowBackButton", &SavePresetButton::_windowBackButton)
        .Add("_invalidNameTitle", &SavePresetButton::_invalidNameTitle)
        .Add("_invalidNameText", &SavePresetButton::_invalidNameText)
        .Add("_saveFailedTitle", &SavePresetButton::_saveFailedTitle)
        .Add("_saveFailedText", &SavePresetButton::_saveFailedText)
        .Add("_acceptText", &SavePresetButton::_acceptText);
}

void SavePresetButton::OnPressed() {
    // Submitting the field calls this without going through the button, so disabling the button
    // alone would not stop an empty name.
    if (!_validNameInput) return;
    // Kept in a member because `Save` takes no argument and can also be started from the pop-up's
    // left button.
    _entityName = _inputField->Value();
    if (!SaveNames::IsValidFileName(_entityName)) return Tell(_invalidNameTitle, _invalidNameText);
    EntityDataCollection::Instance()->FindRuntimePresetData(_entityName) ? CreatePopup() : Save();
}

void SavePresetButton::OnCreate() {
    if (!_inputField) {
        Log::PostLog(ESeverity::Error, "No linked input field for SavePresetButton on {0}, self destructing!",
                     Object().Name());
        return Object().Destroy();
    }
    _inputField->OnValueChanged.Subscribe(this, &SavePresetButton::TextEdited);
    _inputField->OnSubmitted.Subscribe(this, &SavePresetButton::OnPressed);
}

// `OnStart` calls this with an empty text, so the button starts out disabled until something is
// typed.
void SavePresetButton::TextEdited(const std::string& text) {
    _validNameInput = !text.empty();
    OwnButton().SetInteractable(_validNameInput);
    if (_windowBackButton) return _windowBackButton->SetAllowClose(_validNameInput);
    Log::PostLog(ESeverity::Warning,
                 "trying to disable the back button but no WindowBackButton was linked to this script!");
}

void SavePresetButton::Save() {
    const std::optional<PresetSerializer::Preset> saved = PresetSerializer::SerializePreset(_entityName);
    // Without a serialized preset nothing is rendered or replaced, and the window stays open
    // behind the message.
    if (!saved) return Tell(_saveFailedTitle, _saveFailedText);
    PresetRenderer::Render(PresetSerializer::GetPathFor(_entityName), saved->bounds, [&](AssetRef<Texture> picture) {
        const auto preset = std::make_shared<PresetEntityData>(_entityName, saved->text, std::move(picture));
        if (!TagToAdd.empty()) preset->AddTag(TagToAdd);
        // The window goes first, since a listener may open another.
        if (_windowBackButton) _windowBackButton->WindowBack();
        EntityDataCollection::Instance()->ReplaceRuntimePresetData(preset);
    });
}

void SavePresetButton::Tell(const Term& title, const Term& message) const {
    UIPopUp::Show({.title = title, .message = message, .buttons = {{_acceptText}}});
}

}  // namespace velmora
