#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

namespace velmora::inline engine {

/// One play of a clip. The game's unscaled clock says how long it lasts, and the device follows as well as it can.
class AudioVoice {
public:
    /// A voice is not heard before its first `Update`.
    AudioVoice(AssetRef<AudioClip> clip, bool loop);
    /// Cuts the sound off, unless it has reached its end.
    ~AudioVoice();
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;

    bool IsOver() const;
    /// Takes effect at the end of the pass that is playing.
    void SetLoop(bool loop);

    /// A loop that is out of earshot gives its channel up until it can be heard again.
    void Update(StereoGain gain, bool isInEarshot);

private:
    /// Moves a loop's end on to that of the pass now playing.
    void CatchUpWithClock();
    void StopPlayback();

    AssetRef<AudioClip> _clip;
    bool _loop;
    double _passEndsAt;
    bool _isDueToStart = true;

    AudioDevice::Playback _playback;
    bool _playbackLoops = false;
    StereoGain _gain;
};

}  // namespace velmora::inline engine
