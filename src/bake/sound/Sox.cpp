/*
 * Runs the sox program on files in scratch folders and reads the results back. Synthesise, Apply
 * and Decode differ in the input they hand to Render, which returns raw floats as a Waveform,
 * while Encode and Seconds deal in finished sound files. Raw files have no header, so their rate
 * and channels are spelled out on the command line.
 */
#include "bake/sound/Sox.h"

#include "bake/support/Files.h"
#include "bake/support/Process.h"
#include "bake/support/ScratchFolder.h"

namespace velmora::bake::sox {

namespace {

using Words = std::vector<std::string>;

void Run(std::initializer_list<Words> groups) {
    // -R fixes the seed of SoX's random numbers, and dither would add noise to the samples.
    Words command = {"sox", "-R", "--no-dither"};
    for (const auto& group : groups) command.insert(command.end(), group.begin(), group.end());
    RunProgram(std::move(command));
}

Words RawFile(const std::string& path, int channels) {
    return {"-t", "f32", "-r", std::to_string(Waveform::SAMPLE_RATE), "-c", std::to_string(channels), path};
}

Waveform Render(const Words& input, int channels, const Effects& effects) {
    const ScratchFolder scratch;
    const auto output = scratch.File("output");
    // SoX takes every word before the first effect for a file name, so a misspelt effect must not come first.
    Run({input, RawFile(output, channels), {"vol", "1"}, effects});
    return Waveform(channels, ReadFile(output));
}

}  // namespace

Waveform Synthesise(const Effects& effects) {
    // The effects `synth 1 sine 440` run with the null input `-n`, then the raw output file, `vol
    // 1` and the effects themselves.
    return Render({"-r", std::to_string(Waveform::SAMPLE_RATE), "-n"}, 1, effects);
}

Waveform Apply(const Waveform& sound, const Effects& effects) {
    const ScratchFolder scratch;
    return Render(RawFile(scratch.Write("input", sound.Bytes()), sound.Channels()), sound.Channels(), effects);
}

Waveform Decode(const std::string& path, const Effects& effects) {
    return Render({path}, 1, effects);
}

std::string Encode(const Waveform& sound, const std::string& extension) {
    const ScratchFolder scratch;
    const auto output = scratch.File("output" + extension);
    // SoX takes the format from the output's extension. For Ogg Vorbis, 4 is the quality, and
    // anything else gets 16-bit samples.
    const auto quality = extension == ".ogg" ? Words{"--compression", "4"} : Words{"--bits", "16"};
    Run({RawFile(scratch.Write("input", sound.Bytes()), sound.Channels()), quality, {output}});
    return ReadFile(output);
}

double Seconds(std::string_view bytes, const std::string& extension) {
    const ScratchFolder scratch;
    // SoX prints the length as plain seconds, and stod throws if there is no number.
    return std::stod(RunProgram({"sox", "--info", "-D", scratch.Write("input" + extension, bytes)}));
}

}  // namespace velmora::bake::sox
