/*
 * Turns a script into narration by running flite once per passage and joining the results in
 * order. ReadVoice must come first, because the loop in RenderSpeech reads on from the same
 * stream. Loudness is set once for the joined sound, not passage by passage.
 */
#include "bake/sound/Speech.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "bake/sound/Sox.h"
#include "bake/support/Process.h"
#include "bake/support/ScratchFolder.h"

namespace velmora::bake {

namespace {

constexpr float SPEECH_DECIBELS = -17;
constexpr double BREATH_SECONDS = 0.2;
// Flite takes any other name for a file or an address, and quietly falls back to its poorest voice.
constexpr std::array<std::string_view, 4> VOICES = {"slt", "rms", "awb", "kal16"};

std::string ReadVoice(std::istream& script) {
    std::string keyword;
    std::string voice;
    script >> keyword >> voice;
    if (keyword == "voice" && std::ranges::count(VOICES, voice) > 0) return voice;
    throw std::runtime_error(fmt::format("the first line must be \"voice\" and one of {}", fmt::join(VOICES, ", ")));
}

Waveform Say(const std::string& voice, const std::string& passage) {
    const ScratchFolder scratch;
    const auto output = scratch.File("passage.wav");
    RunProgram({"flite", "-voice", voice, "-f", scratch.Write("passage.txt", passage + '\n'), "-o", output});
    // The gain comes first to leave headroom for the filter.
    return sox::Decode(output, {"gain", "-6", "highpass", "70"});
}

}  // namespace

Waveform RenderSpeech(const std::string& script) {
    std::istringstream lines(script);
    const auto voice = ReadVoice(lines);

    Waveform sound(1);
    // Skipping white space passes over blank lines, and at the end of the text it makes getline
    // fail.
    for (std::string passage; std::getline(lines >> std::ws, passage);) {
        // A first passage of 2 seconds runs from 0.2 to 2.2, and the next one starts at 2.4.
        sound.Add(Say(voice, passage), sound.Seconds() + BREATH_SECONDS, 0);
    }
    sound.SetLoudness(SPEECH_DECIBELS);
    return sound;
}

}  // namespace velmora::bake
