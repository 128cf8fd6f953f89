#pragma once

#include <string>

#include "bake/picture/Image.h"

namespace velmora::bake {

/// The pixels as a zlib stream, for the cache.
std::vector<uint8_t> Compress(const Image& image);
Image Decompress(std::span<const uint8_t> stream, glm::ivec2 size);

/// A PNG file of straight-alpha pixels. Quick to write and to read rather than small.
std::string EncodePng(const Image& image);

}  // namespace velmora::bake
