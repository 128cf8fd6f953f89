/*
 * Packs 900 rectangles of random size in bundles of three and checks that they fit, do not overlap
 * and cover over 80% of the page area.
 */
#include <random>

#include <gtest/gtest.h>

#include "bake/picture/Image.h"
#include "bake/picture/Packing.h"

namespace velmora::bake {
namespace {

TEST(Packing, FillsPagesWellWithoutOverlapsOrSplittingABundle) {
    constexpr int SIDE = 256;
    constexpr size_t LAYERS = 3;
    std::mt19937 random(7);
    std::vector<glm::ivec2> sizes(300 * LAYERS);
    for (auto& size : sizes) size = {3 + random() % 40, 3 + random() % 40};
    std::vector<Bundle> bundles;
    // Each bundle is built on a pointer into `sizes`, which must not be resized from here on.
    for (size_t i = 0; i < sizes.size(); i += LAYERS) bundles.emplace_back(&sizes[i], LAYERS);

    size_t placed = 0;
    double covered = 0;
    double paid = 0;
    for (const auto& page : PackPages(bundles, SIDE)) {
        EXPECT_LE(std::max(page.size.x, page.size.y), SIDE);
        EXPECT_EQ(page.corners.size() % LAYERS, 0U);
        paid += page.size.x * page.size.y;
        Image taken(page.size);
        for (const auto corner : page.corners) {
            // Counting on across pages relies on the corners coming in the order of the input.
            const auto size = sizes.at(placed++);
            ASSERT_EQ(glm::clamp(corner + size, size, page.size), corner + size);
            // Each pixel is marked as it is taken, so an overlap finds 1 instead of 0.
            ForEachPixel(size, [&](glm::ivec2 at) { ASSERT_EQ(taken[corner + at].a++, 0); });
            covered += size.x * size.y;
        }
    }
    EXPECT_EQ(placed, sizes.size());
    EXPECT_GT(covered / paid, 0.8);
}

}  // namespace
}  // namespace velmora::bake
