#pragma once

#include "bake/art/Drawing.h"
#include "bake/art/Sprite.h"

namespace velmora::bake {

/// The world's sprites are framed by what they show and can be clicked. The interface's are framed by their viewBox.
enum class EArtUse { World, Interface };

/// Renders one drawing of a file into its trimmed layers, lowest first, leaving out the empty ones.
std::vector<Sprite> RenderLayers(const std::string& svg, const Drawing& drawing, EArtUse use);

}  // namespace velmora::bake
