#pragma once

#include "bake/art/ArtFile.h"

namespace velmora::bake {

class Bake;

/// Turns every SVG file into sprites on pages, and every folder of them into a sheet that lists those.
/// Returns the faultless files in the order of their keys, for steps that derive content from their layers.
std::vector<ArtFile> BakeArt(Bake& bake);

}  // namespace velmora::bake
