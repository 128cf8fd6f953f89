/*
 * Turns ABC notation into looping stereo music. abc2midi writes a MIDI file, FluidSynth performs
 * it, and the performance is folded to the length computed from that same MIDI file. The steps
 * share one scratch folder, which has to last until the MIDI file has been read for its length.
 */
#include "bake/sound/Tune.h"

#include <stdexcept>

#include "bake/sound/Midi.h"
#include "bake/support/Files.h"
#include "bake/support/Process.h"
#include "bake/support/ScratchFolder.h"

namespace velmora::bake {

namespace {

constexpr float MUSIC_DECIBELS = -21;
// The digest in SoundSteps does not cover the font, so another one calls for a new version of the
// tune kind.
constexpr const char* SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2";

std::string WriteMidi(const ScratchFolder& scratch, const std::string& notation) {
    auto midi = scratch.File("tune.mid");
    const auto report = RunProgram({"abc2midi", scratch.Write("tune.abc", notation), "-o", midi});

    // abc2midi succeeds whatever it finds, and a bar of the wrong length, which throws the voices apart, only warns.
    const auto flaw = std::min(report.find("Error"), report.find("Warning"));
    // An absent word gives npos, the largest value, so the minimum is the first flaw present.
    // Without a line break, substr runs to the end of the report.
    if (flaw != std::string::npos) throw std::runtime_error(report.substr(flaw, report.find('\n', flaw) - flaw));
    return midi;
}

Waveform Perform(const ScratchFolder& scratch, const std::string& midi) {
    const auto output = scratch.File("tune.raw");
    // These settings also keep FluidSynth from reading the user's own.
    const auto settings = scratch.Write("settings", "set synth.reverb.room-size 0.6\nset synth.reverb.level 0.8\n");
    RunProgram({"fluidsynth", "--no-shell", "--no-midi-in", "--quiet", "--load-config", settings, "--sample-rate",
                std::to_string(Waveform::SAMPLE_RATE), "--audio-file-type", "raw", "--audio-file-format", "float",
                "--fast-render", output, SOUND_FONT, midi});
    // Raw output has no header, so the 2 channels here must match what FluidSynth writes.
    return Waveform(2, ReadFile(output));
}

}  // namespace

Waveform RenderTune(const std::string& notation) {
    const ScratchFolder scratch;
    const auto midi = WriteMidi(scratch, notation);
    auto sound = Perform(scratch, midi);
    // Notes may ring on past the final beat, so the performance's own length would not do for the
    // loop.
    sound.FoldIntoLoop(MidiSeconds(ReadFile(midi)));
    sound.SetLoudness(MUSIC_DECIBELS);
    return sound;
}

}  // namespace velmora::bake
