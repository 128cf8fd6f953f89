#pragma once

#include <string>

#include "bake/sound/Waveform.h"

namespace velmora::bake {

/// Speaks the text of a `.speech` file: `voice` and a name, then one passage a line with a breath after each.
Waveform RenderSpeech(const std::string& script);

}  // namespace velmora::bake
