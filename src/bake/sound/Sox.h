#pragma once

#include <string>
#include <vector>

#include "bake/sound/Waveform.h"

/// What the bake asks of SoX. The same call always gives the same samples, also for noise.
namespace velmora::bake::sox {

/// Effects and their options, word by word, as on SoX's command line.
using Effects = std::vector<std::string>;

/// Runs effects that start from nothing, such as `synth`, in mono.
Waveform Synthesise(const Effects& effects);

Waveform Apply(const Waveform& sound, const Effects& effects);

/// Reads a sound file as mono.
Waveform Decode(const std::string& path, const Effects& effects = {});

/// Returns the bytes of a file with this extension, `.ogg` or `.wav`.
std::string Encode(const Waveform& sound, const std::string& extension);

/// The length of the sound in the bytes of such a file.
double Seconds(std::string_view bytes, const std::string& extension);

}  // namespace velmora::bake::sox
