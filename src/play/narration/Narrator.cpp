/*
 * Decides whether a loaded level has an introduction and runs it from start to end.
 * CheckForIntroduction starts the Introduce routine, which waits for the loading screen, pauses
 * input, swaps the interface and raises OnStartIntroduction. The camera flight answers that event,
 * and its finish event calls StopIntroduction, which undoes those steps. A skip takes the same way
 * back, through OnSkipIntroduction and the camera flight.
 */
#include "play/narration/Narrator.h"

#include "core/audio/SoundManager.h"
#include "core/flow/LoadingScreen.h"
#include "core/flow/PlaymodeChanger.h"
#include "core/util/Log.h"
#include "core/util/SceneObjectExtension.h"
#include "engine/audio/AudioSource.h"
#include "input/InputManager.h"
#include "map/files/MapSerializer.h"
#include "play/camera/CameraController.h"
#include "play/campaign/CampaignDatabase.h"
#include "play/narration/CameraPanOver.h"

namespace velmora {
namespace {

AssetRef<NarratorData> FindIntroduction() {
    const AssetRef<CampaignLevelData> level = CampaignDatabase::CurrentLevel();
    if (!CampaignDatabase::CurrentEra()) {
        Log::PostLog(ESeverity::Info, "No Campaign Era Data for the loaded map so no narration file could be found");
    } else if (!level) {
        Log::PostLog(ESeverity::Info, "No Campaign Level Data for the loaded map so no narration file could be found");
    } else if (!level->MapNarrator) {
        Log::PostLog(ESeverity::Info, "No Map Narrator file was found on loaded campaign level");
    }
    return level ? level->MapNarrator : nullptr;
}

}  // namespace

void Narrator::Describe(Fields<Narrator>& fields) {
    fields.Add("_objectsToDisableDuringIntroduction", &Narrator::_objectsToDisableDuringIntroduction)
        .Add("_objectsToDisableAfterIntroduction", &Narrator::_objectsToDisableAfterIntroduction)
        .Operation("SkipIntroduction", &Narrator::SkipIntroduction);
}

void Narrator::OnStart() {
    RequireComponent<AudioSource>()->SetGroup(SoundManager::SpeechMixerGroup());
    PlaymodeChanger::OnChangePlaymode.Subscribe(this, &Narrator::OnChangePlaymode);
    CameraPanOver::Instance()->OnCameraPanOverFinished.Subscribe(this, &Narrator::StopIntroduction);
}

// Acts on the first entry into play mode only, as it then unsubscribes. Later maps come through
// OnMapLoaded, and the direct call covers the level that is current now.
void Narrator::OnChangePlaymode(EGameState, EGameState newState) {
    if (newState != EGameState::Playmode) return;
    PlaymodeChanger::OnChangePlaymode.Unsubscribe(this);
    MapSerializer::Instance()->OnMapLoaded.Subscribe(this, &Narrator::CheckForIntroduction);
    CheckForIntroduction();
}

void Narrator::CheckForIntroduction() {
    _narratorData = FindIntroduction();
    // One load both changes the game state and reads a map.
    if (_narratorData && !_pending && !_introductionIsActive) _pending = StartRoutine(Introduce());
}

Routine Narrator::Introduce() {
    co_await Until([] { return !LoadingScreen::IsOpen(); });
    _introductionIsActive = true;
    co_await NextFrame();
    // CheckForIntroduction replaces the data on every call, even with null, so it may have gone
    // while the routine waited.
    if (!_narratorData) {
        _introductionIsActive = false;
        co_return;
    }

    InputManager::Instance()->PauseInput();
    _hasPausedInput = true;
    ToggleGameplayUI(false);
    auto* voice = RequireComponent<AudioSource>();
    voice->SetClip(_narratorData->VoiceOverFile);
    // An introduction without a voice still runs, because the end of the camera flight closes it
    // and not the end of the clip.
    if (voice->Clip()) voice->Play();
    OnStartIntroduction.Raise(_narratorData);
}

void Narrator::SkipIntroduction() {
    // Stops a start that is still waiting. In that case the introduction is not yet active, and
    // the StopIntroduction that follows the skip returns at once.
    _pending.Stop();
    ToggleGameplayUI(true);
    OnSkipIntroduction.Raise(_narratorData);
}

void Narrator::StopIntroduction() {
    // Clearing the flag in the same step makes a second call do nothing, so the stop event is
    // raised once for each introduction.
    if (!std::exchange(_introductionIsActive, false)) return;
    ToggleGameplayUI(true);
    RequireComponent<AudioSource>()->Stop();

    const Ref<InputManager> input = InputManager::Instance();
    // Input is paused one frame after the introduction becomes active. A stop within that frame
    // must not undo a pause that was never made.
    if (std::exchange(_hasPausedInput, false)) input->UnpauseInput();
    if (input->CurrentInputMode() == EInputMode::Paused) input->ChangePausedInput(EInputMode::Gameplay);
    CameraController::Instance()->ResetCamera();
    OnStopIntroduction.Raise(_narratorData);
}

// The two lists move in opposite directions: false hides the first and shows the second, true does
// the reverse.
void Narrator::ToggleGameplayUI(bool shown) const {
    for (SceneObject* object : _objectsToDisableDuringIntroduction) SceneObjectExtension::SetShown(object, shown);
    for (SceneObject* object : _objectsToDisableAfterIntroduction) SceneObjectExtension::SetShown(object, !shown);
}

}  // namespace velmora
