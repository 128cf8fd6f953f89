/*
 * Switches the scene between editing, test play, validation and the main menu. SetPlaymode sends a
 * validation request through a chain of checks, with a save window and a login window where
 * needed, and any link of it may end the request with the state unchanged. Other requests go
 * straight to ChangePlaymode, which stores the new state, brings input, shift and interface in
 * line with it, and then tells the listeners. Around a test play it also has the map's components
 * note their condition beforehand and restore it afterwards.
 */
#include "core/flow/PlaymodeChanger.h"

#include "core/flow/KeptThroughTestPlay.h"
#include "core/flow/MapUploadValidator.h"
#include "core/util/Log.h"
#include "core/util/SceneObjectExtension.h"
#include "editor/tools/publishing/MapUploadChecks.h"
#include "editor/tools/selection/ArchitectSelector.h"
#include "engine/gui/layout/Rect.h"
#include "engine/scene/Scene.h"
#include "input/InputManager.h"
#include "map/files/CurrentMapData.h"
#include "map/shifts/Shift.h"
#include "online/accounts/AccountManager.h"
#include "play/objectives/Objectives.h"
#include "ui/popups/UIPopUp.h"
#include "ui/windows/InteractionBlockers.h"
#include "ui/windows/UIWindow.h"

namespace velmora {

void PlaymodeChanger::Describe(Fields<PlaymodeChanger>& fields) {
    fields.Add("_playModeUI", &PlaymodeChanger::_playModeUI)
        .Add("_architectUI", &PlaymodeChanger::_architectUI)
        .Add("_architectPlaymodeUI", &PlaymodeChanger::_architectPlaymodeUI)
        .Add("_assetPicker", &PlaymodeChanger::_assetPicker)
        .Add("ShiftModeToEnterInPlaymode", &PlaymodeChanger::ShiftModeToEnterInPlaymode)
        .Add("_delayToShift", &PlaymodeChanger::_delayToShift)
        .Add("_delayToShiftEnd", &PlaymodeChanger::_delayToShiftEnd)
        .Add("_mapUploadObjectiveLimitCheck", &PlaymodeChanger::_mapUploadObjectiveLimitCheck)
        .Add("_mapUploadProfanityCheck", &PlaymodeChanger::_mapUploadProfanityCheck)
        .Add("_saveWindowRef", &PlaymodeChanger::_saveWindowRef)
        .Add("_loginWindowRef", &PlaymodeChanger::_loginWindowRef)
        .Add("_validationRequestPopUp", &PlaymodeChanger::_validationRequestPopUp)
        .Add("_mapValidator", &PlaymodeChanger::_mapValidator)
        .Add("_validationPopUpTitle", &PlaymodeChanger::_validationPopUpTitle)
        .Add("_validationPopUpMessage", &PlaymodeChanger::_validationPopUpMessage)
        .Add("_validationPopUpAccept", &PlaymodeChanger::_validationPopUpAccept)
        .Add("_profanityPopUpTitle", &PlaymodeChanger::_profanityPopUpTitle)
        .Add("_profanityPopUpMessage", &PlaymodeChanger::_profanityPopUpMessage)
        .Add("_profanityPopUpAccept", &PlaymodeChanger::_profanityPopUpAccept)
        .Add("_mapSaveFailedTitle", &PlaymodeChanger::_mapSaveFailedTitle)
        .Add("_mapSaveFailedMessage", &PlaymodeChanger::_mapSaveFailedMessage)
        .Add("_loginFailedTitle", &PlaymodeChanger::_loginFailedTitle)
        .Add("_loginFailedMessage", &PlaymodeChanger::_loginFailedMessage)
        .Operation("SetPlaymode", &PlaymodeChanger::SetPlaymode)
        .Operation("LoadMapInArchitectPlayMode", &PlaymodeChanger::LoadMapInArchitectPlayMode);
}

void PlaymodeChanger::OnCreate() {
    // The first instance stays the shared one; a later one removes itself before it touches
    // anything else.
    if (_instance) return DestroyComponent();
    _instance = this;
    // The height is read once, before ApplyInterface first moves the picker, because later
    // positions are worked out from it.
    _startingAssetPickerLocation = _assetPicker->AnchoredPosition().y;
}

void PlaymodeChanger::SetPlaymode(EGameState newMode) {
    // Whatever is asked for now overtakes a request that is waiting for a window to close.
    UIWindow::OnWindowClosed.Unsubscribe(this, &PlaymodeChanger::CheckForUploadAfterSave);
    // With the flag down, a login window that closes later finds nothing to continue, so it can't
    // start a validation that has been overtaken.
    _isAwaitingLogin = false;
    newMode == EGameState::ArchitectValidation ? RequestValidation() : ChangePlaymode(newMode);
}

// Objective limit, flagged words, map name and login are checked in this order, and the first that
// fails stops the rest. A map without a name has never passed the save step, so the request then
// continues from the closing of the save window.
void PlaymodeChanger::RequestValidation() {
    if (!_mapUploadObjectiveLimitCheck->CheckObjectiveLimit() || RefuseFlaggedWords()) return;
    if (!CurrentMapData::MapName().empty()) return ValidateOnceLoggedIn();
    UIWindow::Open(_saveWindowRef, true, this, [this](UIWindow* window) {
        _saveWindow = window;
        UIWindow::OnWindowClosed.Subscribe(this, &PlaymodeChanger::CheckForUploadAfterSave);
    });
}

// True means that the request is refused and the player has already been shown the words, so
// callers just stop.
bool PlaymodeChanger::RefuseFlaggedWords() {
    if (!_mapUploadProfanityCheck->HasProfanity()) return false;
    UIPopUp::Show({.popUp = _validationRequestPopUp,
                   .title = _profanityPopUpTitle,
                   .rawMessage = _profanityPopUpMessage.Translation() + "\n" + _mapUploadProfanityCheck->GetProfanity(),
                   .isMarkup = true,
                   .buttons = {{_profanityPopUpAccept}}});
    return true;
}

// Runs for the closing of any window while subscribed. If _saveWindow is empty, the first window
// to close is taken for it.
void PlaymodeChanger::CheckForUploadAfterSave(UIWindow* window) {
    // The save window opens others of its own, such as the one that names a folder.
    if (_saveWindow && _saveWindow != window) return;
    UIWindow::OnWindowClosed.Unsubscribe(this, &PlaymodeChanger::CheckForUploadAfterSave);
    if (CurrentMapData::MapName().empty()) return ShowNotice(_mapSaveFailedTitle, _mapSaveFailedMessage);
    // The words are checked again because the map had no name at the first check and has one now.
    if (!RefuseFlaggedWords()) ValidateOnceLoggedIn();
}

// An empty account name counts as not logged in. The flag is raised before the window opens, so
// that its close event finds it set.
void PlaymodeChanger::ValidateOnceLoggedIn() {
    if (!AccountManager::GetName().empty()) return ChangePlaymode(EGameState::ArchitectValidation);
    _isAwaitingLogin = true;
    UIWindow::Open(_loginWindowRef, false, this, [this](UIWindow* window) {
        window->AssignCloseEvent(this, &PlaymodeChanger::CheckForUploadAfterLogin);
    });
}

void PlaymodeChanger::CheckForUploadAfterLogin() {
    // The close key and the closing itself both raise the window's event.
    if (!std::exchange(_isAwaitingLogin, false)) return;
    // The account name alone decides whether the login worked; closing the window without logging
    // in therefore ends in the notice, and the state stays as it was.
    if (AccountManager::GetName().empty()) return ShowNotice(_loginFailedTitle, _loginFailedMessage);
    ChangePlaymode(EGameState::ArchitectValidation);
}

void PlaymodeChanger::ShowNotice(const Term& title, const Term& message) {
    UIPopUp::Show(
        {.popUp = _validationRequestPopUp, .title = title, .message = message, .buttons = {{_validationPopUpAccept}}});
}

// Runs in full even when the state does not change. Going from Architect to ArchitectPlaymode
// notes the map and raises _isMapNoted; going on from there to ArchitectValidation finds the flag
// set and keeps the first notes, since the map may have been played with by then; returning to
// Architect gives those notes back and lowers the flag.
void PlaymodeChanger::ChangePlaymode(EGameState newMode) {
    // Before the listeners of the change close containers and turn swaps back, and after they have reacted to its end.
    if (IsTestPlay(newMode) && !std::exchange(_isMapNoted, true)) NoteWhatTestPlayMayChange();
    // The state must be stored before the Apply methods run, because they read _gameMode rather
    // than take it as an argument.
    _previousGameMode = std::exchange(_gameMode, newMode);
    // The routine is started but not awaited, so the steps below do not wait for the windows to
    // finish closing.
    StartRoutine(UIWindow::BackOutOfAll());
    ApplyInputMode();
    if (newMode != EGameState::MainMenu) ApplyShift();
    // Profanity is passed as false because a request with flagged words is refused before it gets
    // here. Whether the map is already published decides if the validator later offers to
    // overwrite it.
    if (newMode == EGameState::ArchitectValidation) ShowValidationPopUp(false, CurrentMapData::GetIsPublished());
    if (newMode != EGameState::MainMenu) ApplyInterface();
    OnChangePlaymode.Raise(_previousGameMode, newMode);
    if (!IsTestPlay(newMode) && std::exchange(_isMapNoted, false)) GiveBackWhatTestPlayChanged();
}

void PlaymodeChanger::NoteWhatTestPlayMayChange() {
    // Inactive components are included here and in GiveBackWhatTestPlayChanged, so that one which
    // is switched off or on during the play still has both calls.
    for (IKeptThroughTestPlay* kept : Scene::FindComponents<IKeptThroughTestPlay>(ESearch::IncludeInactive))
        kept->NoteBeforeTestPlay();
    OnAuthorsMapNoted.Raise();
}

// Leaves _isMapNoted alone, being static, so a call from elsewhere does not cancel the giving back
// at the end of the play.
void PlaymodeChanger::GiveBackWhatTestPlayChanged() {
    for (IKeptThroughTestPlay* kept : Scene::FindComponents<IKeptThroughTestPlay>(ESearch::IncludeInactive))
        kept->GiveBackAfterTestPlay();
}

void PlaymodeChanger::ApplyInputMode() const {
    // IsInGameplayMode is true for everything but Architect, the main menu included, so the menu
    // has to be ruled out here. It gets the Architect input mode.
    const bool isPlay = IsInGameplayMode() && _gameMode != EGameState::MainMenu;
    if (_gameMode == EGameState::Architect) Objectives::Instance().ResetObjectives();
    if (isPlay) ArchitectSelector::DeselectAllObjects(true);
    if (const auto input = InputManager::Instance()) {
        input->SetInputMode(isPlay ? EInputMode::Gameplay : EInputMode::Architect);
    } else {
        Log::PostLog(ESeverity::Warning, "Unable to set input mode because no input manager was assigned");
    }
}

// Enters ShiftModeToEnterInPlaymode, or the first mode of the map if the map lacks that one; a map
// with no modes is left alone. This happens on the way back to editing too.
void PlaymodeChanger::ApplyShift() const {
    const std::vector<EShiftMode>& modes = Shift::ShiftModes();
    if (modes.empty()) return;
    const bool exists = std::ranges::find(modes, ShiftModeToEnterInPlaymode) != modes.end();
    const EShiftMode target = exists ? ShiftModeToEnterInPlaymode : modes.front();
    // Being in the target mode is not enough while several shifts are edited at once, since that
    // must end as well. Otherwise a repeated shift is skipped.
    if (Shift::Mode() != target || Shift::IsMultiEdit()) Shift::ShiftTo(target, _delayToShift, _delayToShiftEnd);
}

void PlaymodeChanger::ApplyInterface() const {
    const bool isEditing = _gameMode == EGameState::Architect;
    const bool isTesting = IsTestPlay(_gameMode);
    // Moved rather than hidden, since the catalogue must go on filling.
    const float height = _startingAssetPickerLocation - (isEditing ? 0 : ASSET_PICKER_OFFSCREEN_DISTANCE);
    // Counting from the height kept in OnCreate stops repeated changes from adding up: a start of
    // 75 gives 75 while editing and 75 - 3000 = -2925 in any other state.
    _assetPicker->SetAnchoredPosition({_assetPicker->AnchoredPosition().x, height});
    SceneObjectExtension::SetShown(_architectUI, isEditing);
    SceneObjectExtension::SetShown(_playModeUI, !isEditing);
    // A test play shows this on top of the play interface, which the line above has already turned
    // on.
    SceneObjectExtension::SetShown(_architectPlaymodeUI, isTesting);
}

void PlaymodeChanger::ShowValidationPopUp(bool profanity, bool updateExisting) {
    StartRoutine(Validate(profanity, updateExisting));
}

Routine PlaymodeChanger::Validate(bool hasProfanity, bool updateExisting) {
    UIInteractionBlocker::Instance()->EnableUIBlock();
    // Set before the pop-up exists, because its button clears the flag; setting it afterwards
    // could undo a press and leave the wait below without an end.
    _isValidationPopUpOpen = true;
    co_await UIPopUp::Create({.popUp = _validationRequestPopUp,
                              .title = _validationPopUpTitle,
                              .message = _validationPopUpMessage,
                              .buttons = {{_validationPopUpAccept, this, [this] { _isValidationPopUpOpen = false; }}}});

    // The validator is spawned while the pop-up is still up, so it is there before the player can
    // go on. If nothing is spawned, the play still continues, but without an offer to upload.
    if (const Ref<SceneObject> object = co_await Spawn(_mapValidator)) {
        const Ref validator = object->GetComponent<MapUploadValidator>();
        validator->HasProfanity = hasProfanity;
        validator->UpdateExisting = updateExisting;
    }
    // The interface stays blocked until the accept button has cleared the flag, and the block
    // taken at the top is then given back.
    co_await Until([this] { return !_isValidationPopUpOpen; });
    UIInteractionBlocker::Instance()->DisableUIBlock();
}

}  // namespace velmora
