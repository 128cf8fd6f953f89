#pragma once

#include <array>
#include <optional>
#include <string>

#include "bake/picture/Image.h"

namespace velmora::bake {

/// Pixels to a world unit at each level of detail. Each is half the one before.
constexpr std::array<int, 3> LEVELS = {128, 64, 32};

/// One layer of a drawing. Lengths are world units from the pivot, with y up.
struct Sprite {
    /// The name of its drawing's group, or empty for a whole file.
    std::string piece;
    /// A tint's number or `ink`, or empty in a drawing without tints.
    std::string layer;
    /// The palette name of a fill's default colour.
    std::string tint;
    Area frame;
    /// What the pixels cover, at every level.
    Area quad;
    std::optional<glm::dvec4> border;
    std::vector<std::vector<glm::dvec2>> outlines;
    /// In pixels, at the finest level.
    glm::ivec2 size{0};
    /// Compressed, for each level. Empty in a summary.
    std::vector<std::vector<uint8_t>> pixels;

    glm::ivec2 SizeAt(size_t level) const { return size / (LEVELS.front() / LEVELS[level]); }

    /// With straight alpha.
    Image ImageAt(size_t level) const;
};

/// The form in which sprites are cached.
std::string EncodeSprites(const std::vector<Sprite>& sprites);
std::vector<Sprite> DecodeSprites(const std::string& bytes);

/// Divides a file's sprites into the layers of each of its drawings.
std::vector<std::span<const Sprite>> GroupByDrawing(std::span<const Sprite> sprites);

}  // namespace velmora::bake
