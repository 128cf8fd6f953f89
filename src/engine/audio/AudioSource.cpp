/*
 * Plays sounds through voices, one for the source's own clip and a list for those played once. A
 * new voice is updated at once, which starts its sound in the same call. After each frame the
 * voices that are over are dropped, and the rest get the gain as it now is.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"

namespace velmora::inline engine {
namespace {

// A sound in one ear alone is unpleasant on headphones.
constexpr float WIDEST_PAN = 0.8f;

}  // namespace

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Add("clip", &AudioSource::_clip)
        .Add("group", &AudioSource::_group)
        .Add("loop", &AudioSource::_loop)
        .Add("playOnEnable", &AudioSource::_playOnEnable)
        .Add("volume", &AudioSource::_volume)
        .Add("spatialBlend", &AudioSource::_spatialBlend)
        .Add("minDistance", &AudioSource::_minDistance)
        .Add("maxDistance", &AudioSource::_maxDistance)
        .Operation("Play", &AudioSource::Play)
        .Operation("PlayOnce", &AudioSource::PlayOnce)
        .Operation("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
    // Replacing the voice destroys the former one, which cuts its sound off, so a second Play
    // starts again from the beginning.
    if (_clip && CanPlay()) Update(_voice.emplace(_clip, _loop));
}

void AudioSource::PlayOnce(const AssetRef<AudioClip>& clip) {
    if (clip && CanPlay()) Update(_onceVoices.emplace_back(clip, false));
}

void AudioSource::Stop() {
    _voice.reset();
    _onceVoices.clear();
}

bool AudioSource::IsPlaying() const {
    // With no voices in the list all_of is true, which counts as not playing.
    return (_voice && !_voice->IsOver()) || !std::ranges::all_of(_onceVoices, &AudioVoice::IsOver);
}

void AudioSource::SetClip(const AssetRef<AudioClip>& clip) {
    // Setting the same clip again leaves it playing.
    if (clip != _clip) _voice.reset();
    _clip = clip;
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    if (_voice) _voice->SetLoop(loop);
}

// The volume is held between 0 and 1, and a source without a group is scaled by 1.
StereoGain AudioSource::Gain() const {
    return PositionalGain() * (Clamp01(_volume) * (_group ? _group->Gain() : 1));
}

void AudioSource::OnEnable() {
    if (_playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnAfterFrame() {
    // A voice that is over must go before the updates. Its destructor lets a single sound's last
    // moments play out.
    if (_voice && _voice->IsOver()) _voice.reset();
    _onceVoices.remove_if([](const AudioVoice& voice) { return voice.IsOver(); });

    if (_voice) Update(*_voice);
    for (AudioVoice& voice : _onceVoices) Update(voice);
}

// A component beside this one may start it from its own creation callback, before this one has been enabled.
bool AudioSource::CanPlay() const {
    return IsEnabled() && Object().IsActive();
}

// Earshot depends on position alone: a loop silenced by its volume or group keeps its channel and
// its place, while one too far away gives the channel up.
void AudioSource::Update(AudioVoice& voice) const {
    voice.Update(Gain(), PositionalGain() != StereoGain{0, 0});
}

StereoGain AudioSource::PositionalGain() const {
    const AudioListener* listener = AudioListener::Current();
    // The empty braces mean full gain in both ears, unlike the {0, 0} for silence below.
    if (!listener || _spatialBlend <= 0) return {};

    const Vec3 offset = Position() - listener->Position();
    const float distance = glm::length(offset);
    // At a blend of 0.5, a roll-off of 0.2 gives a level of 0.6.
    const float level = Lerp(1.0f, RollOff(distance), _spatialBlend);
    if (level <= 0) return {0, 0};

    // Only the x offset counts, however the listener is turned. A fully positional sound directly
    // to the right has a pan of 0.8: the left ear gets 0.2, and the right is clamped to 1. At
    // distance 0 there is no direction to divide out.
    const float pan = distance > 0 ? offset.x / distance * Clamp01(_spatialBlend) * WIDEST_PAN : 0;
    return StereoGain{Clamp01(1 - pan), Clamp01(1 + pan)} * level;
}

float AudioSource::RollOff(float distance) const {
    // Written so that a distance or range that is not a number, as a stranger's map may hold, is silence.
    if (!(distance < _maxDistance)) return 0;
    // A negative minimum counts as 0. Between 1 and 100, a distance of 50.5 is halfway and gives
    // 0.5. InverseLerp is reached only when the distance lies between the two, so its range is
    // never zero wide.
    const float nearest = std::max(_minDistance, 0.0f);
    return distance <= nearest ? 1 : 1 - InverseLerp(nearest, _maxDistance, distance);
}

}  // namespace velmora::inline engine
