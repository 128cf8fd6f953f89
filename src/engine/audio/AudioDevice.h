#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/StereoGain.h"
#include "engine/base/Service.h"

namespace velmora::inline engine {

class AudioClip;

/// The sound card, opened for the first sound. It only makes noise: nothing in the game depends on what it does, or on
/// whether there is one.
class AudioDevice : public Service<AudioDevice> {
public:
    /// Names one sound on the device. Once that is over, or if it never began, using the name does nothing.
    struct Playback {
        int channel = 0;
        std::uint64_t serial = 0;

        explicit operator bool() const { return serial != 0; }
    };

    AudioDevice();
    ~AudioDevice();

    /// Gives an empty playback when there is no device or no free channel. An unreadable file is a `ContentError`.
    Playback Start(const AudioClip& clip, bool loop, StereoGain gain);
    void SetGain(Playback playback, StereoGain gain);
    void Stop(Playback playback);
    /// Lets the sound run to its end unattended, unless its channel is needed first.
    void Release(Playback playback);

private:
    class Output;

    std::unique_ptr<Output> _output;
    bool _hasTriedToOpen = false;
};

}  // namespace velmora::inline engine
