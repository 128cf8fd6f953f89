#include "engine/audio/AudioVoice.h"

#include <cmath>
#include <utility>

#include "engine/base/Time.h"

namespace velmora::inline engine {

AudioVoice::AudioVoice(AssetRef<AudioClip> clip, bool loop)
    : _clip(std::move(clip)), _loop(loop), _passEndsAt(Time::UnscaledNow() + _clip->Seconds()) {}

AudioVoice::~AudioVoice() {
    // The device runs behind the clock, by much if the frame in which the sound began was a slow one.
    if (IsOver() && !_playbackLoops) {
        AudioDevice::Get().Release(_playback);
    } else {
        StopPlayback();
    }
}

bool AudioVoice::IsOver() const {
    return !_loop && Time::UnscaledNow() >= _passEndsAt;
}

void AudioVoice::SetLoop(bool loop) {
    if (IsOver()) return;
    CatchUpWithClock();
    _loop = loop;
}

void AudioVoice::Update(StereoGain gain, bool isInEarshot) {
    CatchUpWithClock();
    if (_loop && !isInEarshot) return StopPlayback();

    // A loop may join in late, but a single sound that found no channel has missed its moment.
    const bool mayStart = std::exchange(_isDueToStart, false) || _loop;
    if (!_playback && mayStart) {
        _playback = AudioDevice::Get().Start(*_clip, _loop, gain);
        _playbackLoops = _loop;
    } else if (gain != _gain) {
        AudioDevice::Get().SetGain(_playback, gain);
    }
    _gain = gain;
}

void AudioVoice::CatchUpWithClock() {
    const double overrun = Time::UnscaledNow() - _passEndsAt;
    if (!_loop || overrun < 0) return;
    _passEndsAt += (std::floor(overrun / _clip->Seconds()) + 1) * _clip->Seconds();

    // The device cannot be told to repeat a sound that it began as a single one, so that one starts afresh.
    if (!_playbackLoops) StopPlayback();
}

void AudioVoice::StopPlayback() {
    AudioDevice::Get().Stop(std::exchange(_playback, {}));
}

}  // namespace velmora::inline engine
