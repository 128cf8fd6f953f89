#pragma once

#include <deque>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

namespace velmora {

/// The game's sound: the mixer's volumes, the one piece of music, and a small pool of sources for effects in the world.
class SoundManager final : public Component {
public:
    // The mixer's volume parameters.
    static constexpr std::string_view MasterVolume = "MasterVolume";
    static constexpr std::string_view MusicVolume = "MusicVolume";
    static constexpr std::string_view EffectsVolume = "EffectsVolume";
    static constexpr std::string_view UiVolume = "UIVolume";
    static constexpr std::string_view SpeechVolume = "SpeechVolume";

    static void Describe(Fields<SoundManager>& fields);
    static Ref<SoundManager> Instance() { return _instance; }
    static bool IsInitialized() { return _instance && _instance->_isInitialized; }

    /// From 0, which is silent, to 1.
    static void SetVolume(std::string_view name, float value);
    /// In decibels.
    static float GetVolume(std::string_view name);

    static AssetRef<AudioGroup> EffectsMixerGroup() { return Group(&SoundManager::_audioMixerEffects); }
    static AssetRef<AudioGroup> UiFxMixerGroup() { return Group(&SoundManager::_audioMixerUiFx); }
    static AssetRef<AudioGroup> MusicMixerGroup() { return Group(&SoundManager::_audioMixerMusic); }
    static AssetRef<AudioGroup> AmbientMixerGroup() { return Group(&SoundManager::_audioMixerAmbient); }
    static AssetRef<AudioGroup> BackgroundAmbientMixerGroup() {
        return Group(&SoundManager::_audioMixerBackgroundAmbient);
    }
    static AssetRef<AudioGroup> SpeechMixerGroup() { return Group(&SoundManager::_audioMixerSpeech); }

    static Ref<AudioSource> UIEffectsSource() { return _instance ? _instance->_uiEffectsSource : nullptr; }
    /// Plays a clip, if there is one, on the interface's source.
    static void PlayUIEffect(const AssetRef<AudioClip>& clip);

    /// Applies the stored volumes, storing a default for each that is missing, and fills the pool.
    void Init();

    /// With `requireUnique`, a clip of the same name that is already playing goes on.
    void SetMusic(const AssetRef<AudioClip>& clip, bool loop, bool requireUnique);
    bool IsMusicPlaying() const { return _musicSource && _musicSource->IsPlaying(); }
    AssetRef<AudioClip> Music() const { return _musicSource ? _musicSource->Clip() : nullptr; }

    /// When all sources are busy, the one that has been so longest takes this clip as well.
    void StartEffectAudioSourceAtPosition(Vec2 position, const AssetRef<AudioClip>& clip);

    /// While set, requests for music are ignored.
    bool MusicLock = false;

private:
    static AssetRef<AudioGroup> Group(AssetRef<AudioGroup> SoundManager::* group) {
        return _instance ? (*_instance).*group : nullptr;
    }

    void OnCreate() override;
    void OnFrame() override;

    static inline Ref<SoundManager> _instance;

    AssetRef<AudioMixer> _audioMixer;
    AssetRef<AudioGroup> _audioMixerEffects;
    AssetRef<AudioGroup> _audioMixerMusic;
    AssetRef<AudioGroup> _audioMixerUiFx;
    AssetRef<AudioGroup> _audioMixerAmbient;
    AssetRef<AudioGroup> _audioMixerSpeech;
    AssetRef<AudioGroup> _audioMixerBackgroundAmbient;
    Ref<AudioSource> _uiEffectsSource;
    float _defaultVolume = 0.5f;
    int _sourceCount = 5;

    bool _isInitialized = false;
    Ref<AudioSource> _musicSource;
    /// The oldest first.
    std::deque<Ref<AudioSource>> _activeEffectsSources;
    std::deque<Ref<AudioSource>> _virtualEffectsSources;
};

}  // namespace velmora
