/*
 * Gives audio tests their shared assets, loaded by path, and puts sources and listeners on scene
 * objects of their own.
 */
#pragma once

#include "engine/assets/Assets.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"

namespace velmora {

/// An engine with the game's mixer and a tone that lasts one second.
class AudioTest : public EngineTest {
protected:
    static AssetRef<AudioClip> Tone() { return Assets::Require<AudioClip>("tests/audio/tone"); }
    static AssetRef<AudioMixer> Mixer() { return Assets::Require<AudioMixer>("audio/mixer"); }
    // The part after `#` picks a group inside the same asset that Mixer() loads.
    static AssetRef<AudioGroup> Group(const std::string& name) {
        return Assets::Require<AudioGroup>("audio/mixer#" + name);
    }

    // Sets the clip without playing it. The default is evaluated at each call, so the tone is
    // looked up only when no clip is passed.
    static AudioSource* AddSource(const AssetRef<AudioClip>& clip = Tone()) {
        auto* source = Scene::CreateObject("Source")->AddComponent<AudioSource>();
        source->SetClip(clip);
        return source;
    }

    static AudioListener* AddListener(Vec3 position) {
        SceneObject* object = Scene::CreateObject("Listener");
        object->SetPosition(position);
        return object->AddComponent<AudioListener>();
    }
};

}  // namespace velmora
