/*
 * Picks the mixer group for the audio source on the same object when it is created, then starts
 * the source. The groups come from `SoundManager`, which gives null until its instance exists, so
 * that has to be created first.
 */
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
        case AudioSourceGroup::UI: source->SetGroup(SoundManager::UiFxMixerGroup()); break;
        case AudioSourceGroup::Effects: source->SetGroup(SoundManager::EffectsMixerGroup()); break;
        case AudioSourceGroup::Music: source->SetGroup(SoundManager::MusicMixerGroup()); break;
        case AudioSourceGroup::Ambiant: source->SetGroup(SoundManager::AmbientMixerGroup()); break;
        case AudioSourceGroup::AmbiantBackground: source->SetGroup(SoundManager::BackgroundAmbientMixerGroup()); break;
        // There is no group to set here: the source keeps the one it had, and still plays below.
        case AudioSourceGroup::Master:
            Log::PostLog(
                ESeverity::Warning,
                "Attempted to play music straight from the master mixer group, try to select one of the sub groups");
    }
    source->Play();
}

}  // namespace velmora
