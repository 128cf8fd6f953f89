/*
 * Keeps the enabled listeners in the order of their enabling, so that when the last is disabled
 * the one before it takes over.
 */
#include "engine/audio/AudioListener.h"

namespace velmora::inline engine {
namespace {

std::vector<Ref<AudioListener>> enabledListeners;

}  // namespace

AudioListener* AudioListener::Current() {
    return enabledListeners.empty() ? nullptr : enabledListeners.back().Get();
}

void AudioListener::OnEnable() {
    enabledListeners.emplace_back(this);
}

void AudioListener::OnDisable() {
    std::erase(enabledListeners, this);
}

}  // namespace velmora::inline engine
