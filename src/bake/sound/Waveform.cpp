/*
 * Holds a sound as interleaved samples in one vector and mixes, loops, trims and levels it in
 * place. Times in seconds become indexes through SamplesIn, and decibels become factors through
 * Gain. The two level setters measure the sound first and then multiply all of it by one gain.
 */
#include "bake/sound/Waveform.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <stdexcept>

namespace velmora::bake {

namespace {

constexpr double STRETCH_SECONDS = 0.05;
constexpr float GATE_DECIBELS = -12;
constexpr float TAIL_DECIBELS = -54;
// Encoding and resampling both overshoot a little.
constexpr float CEILING_DECIBELS = -2;

float Gain(float decibels) {
    return std::pow(10.f, decibels / 20);
}

}  // namespace

Waveform::Waveform(int channels, std::string_view bytes) : _channels(channels), _samples(bytes.size() / sizeof(float)) {
    if (!_samples.empty()) std::memcpy(_samples.data(), bytes.data(), _samples.size() * sizeof(float));
}

std::string_view Waveform::Bytes() const {
    return {reinterpret_cast<const char*>(_samples.data()), _samples.size() * sizeof(float)};
}

double Waveform::Seconds() const {
    return static_cast<double>(_samples.size()) / _channels / SAMPLE_RATE;
}

float Waveform::Peak() const {
    float peak = 0;
    for (const float sample : _samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Waveform::Loudness() const {
    if (_samples.empty()) return 0;

    const size_t stretch = SamplesIn(STRETCH_SECONDS);
    // The extra slot takes the remainder after the last whole stretch.
    std::vector<float> powers(_samples.size() / stretch + 1);
    for (size_t i = 0; i < _samples.size(); ++i) powers[i / stretch] += _samples[i] * _samples[i];

    // The slots hold squares, so the decibels are doubled: -12 becomes Gain(-24), about 0.063 of
    // the loudest power. The loudest stretch passes its own gate, so the count below is at least
    // 1.
    const float gate = std::ranges::max(powers) * Gain(2 * GATE_DECIBELS);
    std::erase_if(powers, [&](float power) { return power < gate; });
    return std::sqrt(std::reduce(powers.begin(), powers.end()) / static_cast<float>(powers.size() * stretch));
}

void Waveform::Add(const Waveform& other, double startSeconds, float decibels) {
    const size_t start = SamplesIn(startSeconds);
    const float gain = Gain(decibels);
    _samples.resize(std::max(_samples.size(), start + other._samples.size()));
    for (size_t i = 0; i < other._samples.size(); ++i) _samples[start + i] += other._samples[i] * gain;
}

void Waveform::FoldIntoLoop(double seconds) {
    const size_t length = SamplesIn(seconds);
    if (length == 0) throw std::runtime_error("the loop is empty");
    // A long tail wraps repeatedly: with a length of 4, samples 5 and 9 both land on 1. A sound
    // shorter than the loop is padded with silence by the resize.
    for (size_t i = length; i < _samples.size(); ++i) _samples[i % length] += _samples[i];
    _samples.resize(length);
}

void Waveform::TrimTail() {
    // For silence this is 0, which no sample is below, so nothing is dropped.
    const float faint = Peak() * Gain(TAIL_DECIBELS);
    while (!_samples.empty() && std::abs(_samples.back()) < faint) _samples.pop_back();
    while (_samples.size() % _channels != 0) _samples.push_back(0);
}

void Waveform::SetLoudness(float decibels) {
    // Taking the peak first makes silence throw before its loudness of 0 becomes a divisor.
    const float mostGain = Gain(CEILING_DECIBELS) / AudiblePeak();
    Scale(std::min(Gain(decibels) / Loudness(), mostGain));
}

void Waveform::SetPeak(float decibels) {
    Scale(Gain(decibels) / AudiblePeak());
}

size_t Waveform::SamplesIn(double seconds) const {
    // Rounds to whole frames before multiplying, so that an index starts at the first channel.
    return std::lround(seconds * SAMPLE_RATE) * _channels;
}

float Waveform::AudiblePeak() const {
    const float peak = Peak();
    if (peak == 0) throw std::runtime_error("the sound is silent");
    return peak;
}

void Waveform::Scale(float gain) {
    for (float& sample : _samples) sample *= gain;
}

}  // namespace velmora::bake
