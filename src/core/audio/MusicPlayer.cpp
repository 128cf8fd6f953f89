/*
 * Runs the editor's playlist as a routine that starts a track, waits until the music stops and
 * moves on. Enabling the object restarts the list from the first track, and disabling it ends the
 * routine and frees `SoundManager::MusicLock`. Changes of play mode drive both by showing or
 * hiding the object.
 */
#include "core/audio/MusicPlayer.h"

#include "core/audio/SoundManager.h"
#include "core/flow/PlaymodeChanger.h"
#include "core/util/SceneObjectExtension.h"
#include "map/files/CurrentMapData.h"

namespace velmora {

void MusicPlayer::Describe(Fields<MusicPlayer>& fields) {
    fields.Add("_musicClipsVLR3", &MusicPlayer::_musicClips).Add("_onAwake", &MusicPlayer::_onAwake);
}

void MusicPlayer::OnCreate() {
    if (_instance) return DestroyComponent();
    _instance = this;
    PlaymodeChanger::OnChangePlaymode.Subscribe(this, &MusicPlayer::PlayModeChanged);
}

void MusicPlayer::OnEnable() {
    if (_instance != this) return;
    ResetIndex();
    _playRoutine = StartRoutine(PlayPlaylist());
}

void MusicPlayer::OnDisable() {
    if (_instance == this) StopMusic();
}

void MusicPlayer::PlayModeChanged(EGameState, EGameState newState) {
    // Hiding comes first: `OnDisable` then frees the lock, under which `SoundManager` would ignore
    // the map's music.
    SceneObjectExtension::SetShown(&Object(), newState == EGameState::Architect);
    if (newState != EGameState::Architect) CurrentMapData::PlayMusic();
}

Routine MusicPlayer::PlayPlaylist() {
    co_await Until(SoundManager::IsInitialized);
    while (_currentIndex < _musicClips.size()) {
        SetMusic();
        co_await Until([] { return !SoundManager::Instance()->IsMusicPlaying(); });
    }
}

void MusicPlayer::SetMusic() {
    const Ref<SoundManager> sound = SoundManager::Instance();
    if (!sound || _currentIndex >= _musicClips.size()) return;
    // The index moves on before the loop test below: of three tracks, the third raises it from 2
    // to 3, equals the size and loops.
    const AssetRef<AudioClip>& clip = _musicClips[_currentIndex++];
    // The lock also holds for this player, so it is lifted just for its own request.
    sound->MusicLock = false;
    sound->SetMusic(clip, _currentIndex == _musicClips.size(), true);
    sound->MusicLock = true;
}

void MusicPlayer::StopMusic() {
    if (const auto sound = SoundManager::Instance()) sound->MusicLock = false;
    _playRoutine.Stop();
}

}  // namespace velmora
