/*
 * Keeps one sound manager across scenes, which sets volumes, plays a single piece of music and
 * lends out sources for effects. `Init` must run before effects can play, since it fills the pool.
 * A source moves from the free queue to the active one when it gets a clip, and `OnFrame` brings
 * it back once it is virtual. The manager stays enabled only while some source is active.
 */
#include "core/audio/SoundManager.h"

#include "core/storage/OptionKeys.h"
#include "core/storage/SaveData.h"
#include "engine/scene/Scene.h"

namespace velmora {
namespace {

// Pairs each stored option with the mixer parameter it controls; `Init` goes through them all.
constexpr std::pair<ESliderOptions, std::string_view> VOLUMES[] = {
    {ESliderOptions::MasterVolume, SoundManager::MasterVolume},
    {ESliderOptions::MusicVolume, SoundManager::MusicVolume},
    {ESliderOptions::FXVolume, SoundManager::EffectsVolume},
    {ESliderOptions::UIVolume, SoundManager::UiVolume},
    {ESliderOptions::SpeechVolume, SoundManager::SpeechVolume},
};

}  // namespace

void SoundManager::Describe(Fields<SoundManager>& fields) {
    fields.Add("_audioMixer", &SoundManager::_audioMixer)
        .Add("_audioMixerEffects", &SoundManager::_audioMixerEffects)
        .Add("_audioMixerMusic", &SoundManager::_audioMixerMusic)
        .Add("_audioMixerUiFx", &SoundManager::_audioMixerUiFx)
        .Add("_audioMixerAmbient", &SoundManager::_audioMixerAmbient)
        .Add("_audioMixerSpeech", &SoundManager::_audioMixerSpeech)
        .Add("_audioMixerBackgroundAmbient", &SoundManager::_audioMixerBackgroundAmbient)
        .Add("_uiEffectsSource", &SoundManager::_uiEffectsSource)
        .Add("_defaultVolume", &SoundManager::_defaultVolume)
        .Add("_sourceCount", &SoundManager::_sourceCount);
}

void SoundManager::OnCreate() {
    if (_instance) return DestroyComponent();
    _instance = this;
    Object().KeepAcrossScenes();
}

void SoundManager::Init() {
    for (const auto& [option, parameter] : VOLUMES) {
        // Only a missing option gets the default, so a stored 0 stays 0.
        if (!SaveData::TryGetFloat(option)) SaveData::SetFloat(option, _defaultVolume);
        SetVolume(parameter, SaveData::GetFloat(option));
    }
    _isInitialized = true;
    for (int index = 0; index < _sourceCount; ++index) {
        // The sources are children of this object and so survive scene changes with it. Another
        // call to `Init` would add a further set.
        auto* source =
            Scene::CreateObject(fmt::format("Effects Source {}", index), &Object())->AddComponent<AudioSource>();
        source->SetGroup(_audioMixerEffects);
        _virtualEffectsSources.emplace_back(source);
    }
}

void SoundManager::SetVolume(std::string_view name, float value) {
    // Turns a linear value into decibels: 1 gives 0 dB, 0.5 about -6 dB and 0.1 gives -20 dB.
    // Without an instance or a mixer the call has no effect.
    if (_instance && _instance->_audioMixer)
        _instance->_audioMixer->SetParameter(name, 20 * std::log10(Clamp01(value)));
}

float SoundManager::GetVolume(std::string_view name) {
    // The fallback of 0 is in decibels, so it means an unchanged level, not silence.
    return _instance && _instance->_audioMixer ? _instance->_audioMixer->Parameter(name).value_or(0) : 0;
}

void SoundManager::PlayUIEffect(const AssetRef<AudioClip>& clip) {
    if (AudioSource* source = UIEffectsSource()) source->PlayOnce(clip);
}

void SoundManager::SetMusic(const AssetRef<AudioClip>& clip, bool loop, bool requireUnique) {
    if (!clip || MusicLock) return;
    if (!_musicSource) {
        _musicSource = Object().AddComponent<AudioSource>();
        _musicSource->SetGroup(_audioMixerMusic);
    }
    const bool goesOn = requireUnique && IsMusicPlaying() && Music()->AssetName() == clip->AssetName();
    if (!goesOn) _musicSource->SetClip(clip);
    // Set even when the clip goes on, so a repeated request can still change whether it loops.
    _musicSource->SetLoop(loop);
    if (!goesOn) _musicSource->Play();
}

void SoundManager::StartEffectAudioSourceAtPosition(Vec2 position, const AssetRef<AudioClip>& clip) {
    // With no free source, the front of the active queue is reused and goes to the back. With five
    // sources all busy, a sixth clip goes to the one started first, a seventh to the second.
    auto& pool = _virtualEffectsSources.empty() ? _activeEffectsSources : _virtualEffectsSources;
    if (!clip || pool.empty()) return;
    const Ref<AudioSource> source = pool.front();
    pool.pop_front();
    _activeEffectsSources.push_back(source);
    // `OnFrame` may have switched the manager off, and is needed again to collect this source.
    SetEnabled(true);
    source->Object().SetPosition(Vec3(position, 0));
    source->PlayOnce(clip);
}

void SoundManager::OnFrame() {
    const auto isVirtual = [](const Ref<AudioSource>& source) { return source->IsVirtual(); };
    // Copies before erasing, as the erased entries would otherwise be lost to the pool.
    std::ranges::copy_if(_activeEffectsSources, std::back_inserter(_virtualEffectsSources), isVirtual);
    std::erase_if(_activeEffectsSources, isVirtual);
    SetEnabled(!_activeEffectsSources.empty());
}

}  // namespace velmora
