#include "core/audio/AudioSourceEffectsMixer.h"

#include "core/audio/SoundManager.h"
#include "core/util/Log.h"

namespace velmora {

void AudioSourceEffectsMixer::Describe(Fields<AudioSourceEffectsMixer>& fields) {
    fields.Add("_playOnAwake", &AudioSourceEffectsMixer::_playOnAwake)
        .Add("_audioSourceGroup", &AudioSourceEffectsMixer::_audioSourceGroup);
}

void AudioSourceEffectsMixer::OnCreate() {
    auto* source = RequireComponent<AudioSource>();
    switch (_audioSourceGroup) {
        case AudioSourceGroup::UI: return source->SetGroup(SoundManager::UiFxMixerGroup());
        case AudioSourceGroup::Effects: return source->SetGroup(SoundManager::EffectsMixerGroup());
        case AudioSourceGroup::Music: return source->SetGroup(SoundManager::MusicMixerGroup());
        case AudioSourceGroup::Ambiant: return source->SetGroup(SoundManager::AmbientMixerGroup());
        case AudioSourceGroup::AmbiantBackground: return source->SetGroup(SoundManager::BackgroundAmbientMixerGroup());
        case AudioSourceGroup::Master:
            Log::PostLog(
                ESeverity::Warning,
                "Attempted to play music straight from the master mixer group, try to select one of the sub groups");
    }
}

// Not at creation, when the source, which must stand before this component, is not enabled yet.
void AudioSourceEffectsMixer::OnEnable() {
    if (!std::exchange(_hasPlayed, true)) RequireComponent<AudioSource>()->Play();
}

}  // namespace velmora
