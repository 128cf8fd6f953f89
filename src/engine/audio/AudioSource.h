#pragma once

#include <list>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioGroup.h"
#include "engine/audio/AudioVoice.h"
#include "engine/scene/Component.h"

namespace velmora::inline engine {

/// Plays its own clip, and any number of others once over it. It falls silent when disabled, and cannot start then.
class AudioSource final : public Component {
public:
    static void Describe(Fields<AudioSource>& fields);

    /// Plays the source's clip from the start, if it has one.
    void Play();
    /// Plays a clip, if there is one, over whatever else the source plays.
    void PlayOnce(const AssetRef<AudioClip>& clip);
    /// Stops the source's clip and all that it plays once.
    void Stop();

    /// Follows the game's unscaled clock, and is the same with and without a sound device.
    bool IsPlaying() const;
    /// Whether it has nothing left to be heard.
    bool IsVirtual() const { return !IsPlaying(); }

    const AssetRef<AudioClip>& Clip() const { return _clip; }
    /// Another clip stops the one that is playing.
    void SetClip(const AssetRef<AudioClip>& clip);
    bool Loop() const { return _loop; }
    /// Also applies to the source's clip while it plays.
    void SetLoop(bool loop);

    const AssetRef<AudioGroup>& Group() const { return _group; }
    void SetGroup(const AssetRef<AudioGroup>& group) { _group = group; }
    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = volume; }

    /// From 0, heard the same everywhere, to 1, panned and faded by where the listener is.
    float SpatialBlend() const { return _spatialBlend; }
    void SetSpatialBlend(float blend) { _spatialBlend = blend; }
    /// A positional sound fades linearly between the two distances, which include depth.
    float MinDistance() const { return _minDistance; }
    void SetMinDistance(float distance) { _minDistance = distance; }
    float MaxDistance() const { return _maxDistance; }
    void SetMaxDistance(float distance) { _maxDistance = distance; }

    /// What its volume, group and position leave of a sound.
    StereoGain Gain() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAfterFrame() override;

    bool CanPlay() const;
    void Update(AudioVoice& voice) const;
    StereoGain PositionalGain() const;
    float RollOff(float distance) const;

    AssetRef<AudioClip> _clip;
    AssetRef<AudioGroup> _group;
    bool _loop = false;
    bool _playOnEnable = false;
    float _volume = 1;
    float _spatialBlend = 0;
    float _minDistance = 1;
    float _maxDistance = 100;

    std::optional<AudioVoice> _voice;
    std::list<AudioVoice> _onceVoices;
};

}  // namespace velmora::inline engine
