/*
 * Turns playbacks into sounds on SDL_mixer's channels. The first Start tries to open the device,
 * and if that fails the calls that follow do nothing. Output picks a channel, starts the sound and
 * marks the channel with a new serial. A playback counts only while its channel still bears its
 * serial, so an outdated one cannot touch the sound that came after it.
 */
#include "engine/audio/AudioDevice.h"

#include <array>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Console.h"

namespace velmora::inline engine {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_FRAMES = 1024;

// Loops have channels of their own, so that a map full of fountains cannot silence the interface.
constexpr int LOOP_CHANNELS = 32;
// Channels 0 to 31 are for loops and 32 to 63 for single sounds. STREAM, at 64, has a slot in
// _owners but none in _playing.
constexpr int CHANNELS = 64;
constexpr int LOOP_TAG = 1;
constexpr int ONCE_TAG = 2;

// SDL_mixer has a single stream, which cannot be panned. It is kept for music: a narration decodes within a frame or
// two.
constexpr int STREAM = CHANNELS;
// A shorter clip is decoded whole even if it is marked as streamed, which leaves the one stream
// free.
constexpr float SHORTEST_STREAM_SECONDS = 30;

using Chunk = std::shared_ptr<Mix_Chunk>;

std::string PathOf(const AudioClip& clip) {
    return (Assets::Folder() / clip.File()).string();
}

template <class Sound>
Sound* Loaded(Sound* sound, const AudioClip& clip) {
    if (!sound) throw ContentError(fmt::format("{}: {}", clip.File(), Mix_GetError()));
    return sound;
}

// Rounds up, so that a faint sound does not vanish: 0.001 of 128 steps is 0.128, which becomes 1.
int Quantise(float fraction, int steps) {
    return static_cast<int>(std::ceil(Clamp01(fraction) * static_cast<float>(steps)));
}

// The louder ear sets the volume and the panning is relative to it: 0.5 left and 0.25 right give
// volume 64 of 128, panned 255 to 128.
void ApplyGain(int channel, StereoGain gain) {
    const float louder = std::max(gain.left, gain.right);
    if (channel == STREAM) {
        Mix_VolumeMusic(Quantise(louder, MIX_MAX_VOLUME));
        return;
    }
    Mix_Volume(channel, Quantise(louder, MIX_MAX_VOLUME));
    // The volume is already 0, and the divisions below need a louder ear above it.
    if (louder <= 0) return;
    Mix_SetPanning(channel, Quantise(gain.left / louder, UINT8_MAX), Quantise(gain.right / louder, UINT8_MAX));
}

}  // namespace

/// The open device, with its channels and the sounds that have been decoded for it.
class AudioDevice::Output {
public:
    static std::unique_ptr<Output> Open() {
        const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (hasDriver && Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_FRAMES, nullptr, 0) == 0) {
            return std::make_unique<Output>();
        }
        LogWarning("Running without sound: {}", SDL_GetError());
        // No Output exists whose destructor would do this.
        if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }

    Output() {
        Mix_AllocateChannels(CHANNELS);
        Mix_GroupChannels(0, LOOP_CHANNELS - 1, LOOP_TAG);
        Mix_GroupChannels(LOOP_CHANNELS, CHANNELS - 1, ONCE_TAG);
    }

    // The sounds go before the mixer closes. Left to the members' own destructors, they would be
    // freed after it.
    ~Output() {
        _stream.reset();
        _playing = {};
        _kept.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Playback Start(const AudioClip& clip, bool loop, StereoGain gain) {
        // An owner of 0 means that the stream is unused or was released. While it is held, another
        // long clip is decoded whole instead.
        const bool streams = clip.IsStreamed() && clip.Seconds() >= SHORTEST_STREAM_SECONDS && _owners[STREAM] == 0;
        const int channel = streams ? STREAM : Mix_GroupAvailable(loop ? LOOP_TAG : ONCE_TAG);
        if (channel < 0) return {};

        // A released track may still be playing. It ends here, so that the new gain is not heard
        // on it.
        if (streams) _stream.reset();
        ApplyGain(channel, gain);
        const int repeats = loop ? -1 : 0;
        if ((streams ? PlayStream(clip, repeats) : PlayChunk(channel, clip, repeats)) < 0) {
            LogWarning("{} cannot be played: {}", clip.File(), Mix_GetError());
            return {};
        }
        _owners[channel] = ++_lastSerial;
        return {channel, _lastSerial};
    }

    // An empty playback has channel 0 and serial 0, and without the first test it would match an
    // unowned channel 0.
    bool Holds(Playback playback) const { return playback && _owners[playback.channel] == playback.serial; }
    // Only the claim is dropped: the sound plays on, and _playing keeps its chunk until the
    // channel is used again.
    void Release(int channel) { _owners[channel] = 0; }

    void Stop(int channel) {
        Release(channel);
        if (channel == STREAM) {
            _stream.reset();
        } else {
            // Dropping the chunk would not silence the channel if _kept holds it too.
            Mix_HaltChannel(channel);
            _playing[channel].reset();
        }
    }

private:
    int PlayStream(const AudioClip& clip, int repeats) {
        _stream.reset(Loaded(Mix_LoadMUS(PathOf(clip).c_str()), clip));
        return Mix_PlayMusic(_stream.get(), repeats);
    }

    int PlayChunk(int channel, const AudioClip& clip, int repeats) {
        _playing[channel] = Decode(clip);
        return Mix_PlayChannel(channel, _playing[channel].get(), repeats);
    }

    // Clips with the same file share one chunk. That of a streamed clip is not kept, and lives
    // only as long as its slot in _playing.
    Chunk Decode(const AudioClip& clip) {
        if (const auto kept = _kept.find(clip.File()); kept != _kept.end()) return kept->second;
        Chunk chunk(Loaded(Mix_LoadWAV(PathOf(clip).c_str()), clip), Mix_FreeChunk);
        if (!clip.IsStreamed()) _kept.emplace(clip.File(), chunk);
        return chunk;
    }

    HashMap<std::string, Chunk> _kept;
    std::array<Chunk, CHANNELS> _playing;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> _stream{nullptr, Mix_FreeMusic};
    // The serial that holds each channel, or 0 for none. Serials start at 1 and only count up.
    std::array<std::uint64_t, STREAM + 1> _owners{};
    std::uint64_t _lastSerial = 0;
};

// The constructor and destructor are defined here because the header leaves Output incomplete, and
// unique_ptr must see the whole type to delete it.
AudioDevice::AudioDevice() = default;
AudioDevice::~AudioDevice() = default;

AudioDevice::Playback AudioDevice::Start(const AudioClip& clip, bool loop, StereoGain gain) {
    // The flag is set before the attempt, so a failure is not repeated, and logged, for each
    // sound.
    if (!std::exchange(_hasTriedToOpen, true)) _output = Output::Open();
    return _output ? _output->Start(clip, loop, gain) : Playback{};
}

void AudioDevice::SetGain(Playback playback, StereoGain gain) {
    if (_output && _output->Holds(playback)) ApplyGain(playback.channel, gain);
}

void AudioDevice::Stop(Playback playback) {
    if (_output && _output->Holds(playback)) _output->Stop(playback.channel);
}

void AudioDevice::Release(Playback playback) {
    if (_output && _output->Holds(playback)) _output->Release(playback.channel);
}

}  // namespace velmora::inline engine
