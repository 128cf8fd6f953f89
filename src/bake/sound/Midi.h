#pragma once

#include <string_view>

namespace velmora::bake {

/// How long a standard MIDI file plays, to the nearest eighth note: final rests count, ringing notes do not.
double MidiSeconds(std::string_view bytes);

}  // namespace velmora::bake
