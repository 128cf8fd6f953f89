#pragma once

#include <string_view>
#include <vector>

namespace velmora::bake {

/// A sound while it is being made: interleaved floating-point samples, with 1 as full scale.
class Waveform {
public:
    static constexpr int SAMPLE_RATE = 44100;

    /// Takes raw 32-bit floats, as `Bytes` gives them.
    explicit Waveform(int channels, std::string_view bytes = {});

    int Channels() const { return _channels; }
    const std::vector<float>& Samples() const { return _samples; }
    std::string_view Bytes() const;
    double Seconds() const;
    float Peak() const;

    /// The RMS level of the stretches that stand out, so that neither pauses nor a long decay make a sound seem quiet.
    float Loudness() const;

    /// Mixes in a sound with as many channels, and grows to hold it.
    void Add(const Waveform& other, double startSeconds, float decibels);

    /// Cuts the sound to this length and mixes what rang on beyond it into the start, where a repeat would have it.
    void FoldIntoLoop(double seconds);

    /// Drops the end that is too faint to hear, so that the sound counts as over when it seems to be.
    void TrimTail();

    /// Brings the loudness to this level, or as near as the peaks allow. Throws for silence.
    void SetLoudness(float decibels);

    /// Scales the sound so that its highest sample has this level. Throws for silence.
    void SetPeak(float decibels);

private:
    size_t SamplesIn(double seconds) const;
    float AudiblePeak() const;
    void Scale(float gain);

    int _channels;
    std::vector<float> _samples;
};

}  // namespace velmora::bake
