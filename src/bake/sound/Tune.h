#pragma once

#include <string>

#include "bake/sound/Waveform.h"

namespace velmora::bake {

/// Plays a tune in ABC notation once through, as a stereo loop. Throws for any flaw in the notation.
Waveform RenderTune(const std::string& notation);

}  // namespace velmora::bake
