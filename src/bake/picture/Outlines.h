#pragma once

#include "bake/picture/Image.h"

namespace velmora::bake {

/// Corners between pixels, anticlockwise as the picture is seen.
using Contour = std::vector<glm::ivec2>;

/// The simplified outer edge of each patch that is at least half opaque, largest first and without specks.
std::vector<Contour> TraceOutlines(const Image& image);

}  // namespace velmora::bake
