#pragma once

#include <string>

#include "bake/picture/Image.h"

namespace velmora::bake {

/// Fits a document to a canvas of `canvas` pixels and returns `window` of it, premultiplied. Throws if it is malformed.
Image RenderSvg(const std::string& markup, glm::ivec2 canvas, PixelBox window);

}  // namespace velmora::bake
