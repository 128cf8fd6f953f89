/*
 * Adds the audio assets and components to the registry. AudioGroup is not among them, as
 * AudioMixer creates its groups directly.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/TypeRegistry.h"

namespace velmora::inline engine {

void RegisterAudioTypes(TypeRegistry& types) {
    types.Add<AudioClip, AudioMixer, AudioListener, AudioSource>();
}

}  // namespace velmora::inline engine
