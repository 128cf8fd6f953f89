#pragma once

#include "bake/picture/Image.h"

namespace velmora::bake {

/// Premultiplied renderings of one drawing. Painting is linear in its colours, so they tell how much of each tint
/// shows.
struct TintRenderings {
    /// With every tint painted black.
    Image black;
    /// For each tint, the same with only that one painted white.
    std::vector<Image> whites;

    TintRenderings Halved() const;
};

/// A white fill for each tint and then the ink, with straight alpha. Tinted and stacked in this order they give the
/// drawing again, over any background.
std::vector<Image> SplitByTints(const TintRenderings& renderings);

}  // namespace velmora::bake
