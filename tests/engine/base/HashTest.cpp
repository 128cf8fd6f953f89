#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Hash.h"

namespace velmora {
namespace {

TEST(Hash, SpreadsNeighbouringCellsOverTheBucketsOfATableWhoseSizeIsAPowerOfTwo) {
    // Such a table takes a bucket from the lowest bits.
    struct Shape {
        const char* name;
        Vec2i first;
        Vec2i size;
    };
    for (const Shape& shape : {Shape{"square", {-16, -16}, {32, 32}}, Shape{"row", {-500, 7}, {1024, 1}},
                               Shape{"column", {3, -500}, {1, 1024}}}) {
        for (const std::size_t buckets : {64u, 1024u, 4096u}) {
            SCOPED_TRACE(testing::Message() << shape.name << " in " << buckets << " buckets");
            std::vector<int> load(buckets);
            for (int y = 0; y < shape.size.y; ++y) {
                for (int x = 0; x < shape.size.x; ++x) ++load[Hash<Vec2i>{}(shape.first + Vec2i(x, y)) & (buckets - 1)];
            }
            // Thrown at random, the 1,024 cells would fill about 1 - 1 / e of 1,024 buckets, and no bucket of any of
            // these tables would hold much more than twice the mean.
            const auto cells = static_cast<std::size_t>(shape.size.x * shape.size.y);
            const auto used =
                static_cast<std::size_t>(std::ranges::count_if(load, [](int count) { return count > 0; }));
            EXPECT_GE(used, std::min(cells, buckets) / 2);
            EXPECT_LE(std::ranges::max(load), 2 * static_cast<int>(cells / buckets) + 6);
        }
    }
}

}  // namespace
}  // namespace velmora
