/*
 * Saves the open map from a button press or a submitted text field, both of which end in the same
 * guarded call. Edits to the field decide whether that call may proceed, while the name that gets
 * checked is the one held by the current map data. The save itself runs as a routine spread over
 * several frames and reports its steps to a progress bar.
 */
#include "editor/saving/ConfirmSaveButton.h"

#include "core/util/Log.h"
#include "core/util/RoutineAssistant.h"
#include "engine/gui/controls/TextField.h"
#include "map/files/CurrentMapData.h"
#include "map/files/MapSerializer.h"
#include "map/files/SaveNames.h"
#include "map/files/SavedMaps.h"
#include "ui/UIButton.h"
#include "ui/popups/ProgressBarPopUp.h"
#include "ui/popups/UIPopUp.h"
#include "ui/widgets/LookChangers.h"
#include "ui/windows/UIWindow.h"

namespace velmora {

void ConfirmSaveButton::Describe(Fields<ConfirmSaveButton>& fields) {
    fields.Add("_inputField", &ConfirmSaveButton::_inputField)
        .Add("_textAlpha", &ConfirmSaveButton::_textAlpha)
        .Add("_closePostSave", &ConfirmSaveButton::_closePostSave)
        .Add("_invalidFilenameTitle", &ConfirmSaveButton::_invalidFilenameTitle)
        .Add("_invalidFilenameText", &ConfirmSaveButton::_invalidFilenameText)
        .Add("_acceptText", &ConfirmSaveButton::_acceptText);
}

bool ConfirmSaveButton::IsValidName(std::string_view name) {
    // A dot inside the name passes this test and one at the end does not: "a.b" is accepted, "a."
    // refused.
    return SaveNames::IsValidFileName(name) && !name.ends_with('.') &&
           name.find_first_of(NOT_ALLLOWED_CHARACTERS) == std::string_view::npos;
}

void ConfirmSaveButton::Save() {
    // Submitting the field arrives here without going through the button, so the interactable
    // state has to be tested again.
    if (!_buttonInteractable || _saving) return;
    if (IsValidName(CurrentMapData::MapName())) {
        _saving = RoutineAssistant::AssistRoutine(SaveInSteps(this));
    } else {
        UIPopUp::Show({.title = _invalidFilenameTitle, .message = _invalidFilenameText, .buttons = {{_acceptText}}});
    }
}

void ConfirmSaveButton::TextEdited(const std::string& text) {
    _buttonInteractable = _inputField && !text.empty();
    OwnButton().SetInteractable(_buttonInteractable);
    if (_textAlpha) _textAlpha->ChangeAlpha(_buttonInteractable);
}

void ConfirmSaveButton::OnCreate() {
    if (!_inputField) {
        return Log::PostLog(ESeverity::Error, "No linked input field for ConfirmSaveButton on {0}!", Object().Name());
    }
    _inputField->OnValueChanged.Subscribe(this, &ConfirmSaveButton::TextEdited);
    _inputField->OnSubmitted.Subscribe(this, &ConfirmSaveButton::Save);
}

void ConfirmSaveButton::OnStart() {
    // The flag starts as false, so without this first call a map that already has a name could not
    // be saved until its text was edited.
    TextEdited(CurrentMapData::MapName());
}

// Static, so that closing the window neither loses the save nor leaves the progress bar standing.
Routine ConfirmSaveButton::SaveInSteps(Ref<ConfirmSaveButton> button) {
    co_await ProgressBarPopUp::Create();
    // A failed save still moves the bar to its end, but leaves the window open and the list of
    // saved maps unchanged.
    if (!MapSerializer::Instance()->SerializeMap(false, false)) co_return UpdateProgressBar(ESaveStep::Finished);
    UpdateProgressBar(ESaveStep::MapSerialized);
    co_await NextFrame();

    MapData header;
    header.Deserialize(CurrentMapData::Serialize());
    SavedMaps::Remember(std::move(header));
    UpdateProgressBar(ESaveStep::SaveDataAltered);
    co_await NextFrame();

    UpdateProgressBar(ESaveStep::Finished);
    // Frames have passed since the press, so the button may be gone by now.
    if (button && button->_closePostSave) button->CloseWindow();
}

void ConfirmSaveButton::UpdateProgressBar(ESaveStep step) {
    // The casts keep the fraction: MapSerialized gives 1/3, where integer division would give 0.
    ProgressBarPopUp::UpdateProgress(static_cast<float>(step) / static_cast<float>(ESaveStep::Finished));
}

void ConfirmSaveButton::CloseWindow() const {
    const UIWindow* window = GetComponentAbove<UIWindow>();
    if (window && window == UIWindow::Top()) UIWindow::Back();
}

}  // namespace velmora
