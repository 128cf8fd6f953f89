#pragma once

#include <span>
#include <vector>

#include <glm/vec2.hpp>

namespace velmora::bake {

/// The sizes of rectangles that must share a page.
using Bundle = std::span<const glm::ivec2>;

struct PageLayout {
    glm::ivec2 size{0};
    /// The top left corner of each rectangle, in the order in which they were given.
    std::vector<glm::ivec2> corners;
};

/// Whether a bundle has room on an empty page.
bool FitsOnPage(Bundle bundle, int maxSide);

/// Each page takes as long a run of the bundles as it can, so that neighbours stay together, and is no larger than it
/// needs to be. Throws if a bundle does not fit on a page.
std::vector<PageLayout> PackPages(std::span<const Bundle> bundles, int maxSide);

}  // namespace velmora::bake
