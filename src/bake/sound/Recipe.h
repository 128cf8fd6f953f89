#pragma once

#include <string>

#include "bake/sound/Waveform.h"

namespace velmora::bake {

/// Makes the effect that the text of an `.sfx` file describes, or throws with the number of the faulty line.
Waveform RenderRecipe(const std::string& text);

}  // namespace velmora::bake
