#pragma once

#include "core/flow/GameState.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace velmora {

/// Plays the editor's tracks in order, the last one looping, and hands over to the map's own music outside the editor.
/// It switches its own object off, so it needs one to itself.
class MusicPlayer final : public Component {
public:
    static void Describe(Fields<MusicPlayer>& fields);
    static Ref<MusicPlayer> Instance() { return _instance; }

    /// Starts the next track, and locks other music out.
    void SetMusic();
    /// Ends the playlist. The track that is playing goes on until something replaces it.
    void StopMusic();
    void ResetIndex() { _currentIndex = 0; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void PlayModeChanged(EGameState prevState, EGameState newState);
    Routine PlayPlaylist();

    static inline Ref<MusicPlayer> _instance;

    std::vector<AssetRef<AudioClip>> _musicClips;
    /// Content may set it, but the playlist always starts.
    bool _onAwake = true;
    std::size_t _currentIndex = 0;
    RoutineHandle _playRoutine;
};

}  // namespace velmora
