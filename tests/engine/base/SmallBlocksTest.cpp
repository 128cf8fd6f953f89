#include <algorithm>
#include <cstring>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/SmallBlocks.h"

namespace velmora {
namespace {

TEST(SmallBlocks, OfEverySizeAreAlignedDistinctAndKeepWhatIsWrittenIntoThem) {
    struct Taken {
        unsigned char* block;
        std::size_t size;
    };
    std::vector<Taken> taken;
    // More than one piece of each size.
    for (int round = 0; round < 300; ++round) {
        for (std::size_t size = 1; size <= SmallBlocks::LARGEST + 64; size += 7) {
            auto* block = static_cast<unsigned char*>(SmallBlocks::Take(size));
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0u);
            std::memset(block, static_cast<int>(taken.size() % 251), size);
            taken.push_back({block, size});
        }
    }
    std::vector<Taken> sorted = taken;
    std::ranges::sort(sorted, {}, &Taken::block);
    for (std::size_t index = 1; index < sorted.size(); ++index) {
        ASSERT_GE(sorted[index].block, sorted[index - 1].block + sorted[index - 1].size);
    }
    for (std::size_t index = 0; index < taken.size(); ++index) {
        const auto& [block, size] = taken[index];
        ASSERT_TRUE(std::all_of(block, block + size, [&](unsigned char byte) { return byte == index % 251; }));
        SmallBlocks::Give(block, size);
    }
}

#if !defined(__has_feature) || !__has_feature(address_sanitizer)
TEST(SmallBlocks, GivenBackAreTakenAgainForTheirSizeEvenFromAnotherThread) {
    void* first = SmallBlocks::Take(40);
    SmallBlocks::Give(first, 40);
    EXPECT_EQ(SmallBlocks::Take(33), first);

    void* moved = nullptr;
    std::thread([&] { moved = SmallBlocks::Take(100); }).join();
    SmallBlocks::Give(moved, 100);
    EXPECT_EQ(SmallBlocks::Take(112), moved);
    SmallBlocks::Give(moved, 112);
    SmallBlocks::Give(first, 33);
}
#endif

}  // namespace
}  // namespace velmora
