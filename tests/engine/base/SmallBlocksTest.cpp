#include <algorithm>
#include <cstdint>
#include <cstring>
#include <latch>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Chunks.h"
#include "engine/base/SmallBlocks.h"

namespace velmora {
namespace {

struct Taken {
    unsigned char* block;
    std::size_t size;
};

/// Takes blocks of sizes from 1 to a little over the largest that is kept, a step apart, for the rounds given, and
/// checks that they are aligned, do not overlap and keep what is written into them until they are given back.
template <void* (*Take)(std::size_t), void (*Give)(void*, std::size_t) noexcept>
void ExpectAlignedDistinctAndKept(std::size_t largest, std::size_t step, int rounds) {
    std::vector<Taken> taken;
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t size = 1; size <= largest + 64; size += step) {
            auto* block = static_cast<unsigned char*>(Take(size));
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
        Give(block, size);
    }
}

TEST(SmallBlocks, OfEverySizeAreAlignedDistinctAndKeepWhatIsWrittenIntoThem) {
    // More than one piece of each size.
    ExpectAlignedDistinctAndKept<SmallBlocks::Take, SmallBlocks::Give>(SmallBlocks::LARGEST, 7, 300);
}

TEST(SmallBlocks, TakenOnSeveralThreadsAtOnceNeverShareAByte) {
    // The threads start together and each cuts piece after piece of the largest size, over several slabs in all.
    constexpr int THREADS = 8;
    constexpr int BLOCKS = 5000;
    std::vector<std::vector<Taken>> taken(THREADS);
    std::vector<std::thread> threads;
    std::latch start(THREADS);
    for (auto& own : taken) {
        threads.emplace_back([&own, &start] {
            start.arrive_and_wait();
            for (int count = 0; count < BLOCKS; ++count) {
                own.push_back(
                    {static_cast<unsigned char*>(SmallBlocks::Take(SmallBlocks::LARGEST)), SmallBlocks::LARGEST});
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    std::vector<Taken> all;
    for (const auto& own : taken) all.insert(all.end(), own.begin(), own.end());
    std::ranges::sort(all, {}, &Taken::block);
    for (std::size_t index = 1; index < all.size(); ++index) {
        ASSERT_GE(all[index].block, all[index - 1].block + all[index - 1].size);
    }
    for (const Taken& each : all) SmallBlocks::Give(each.block, each.size);
}

TEST(Chunks, BlocksOfEverySizeAreAlignedDistinctAndKeepWhatIsWrittenIntoThem) {
    // Many chunks' worth.
    ExpectAlignedDistinctAndKept<Chunks::Take, Chunks::Give>(Chunks::LARGEST, 61, 40);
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

TEST(SmallBlocks, GivenBackOnAThreadThatEndsAreAllTakenAgainElsewhere) {
    constexpr std::size_t SIZE = 48;
    constexpr std::size_t BLOCKS = 1000;
    const std::size_t leftBefore = SmallBlocks::LeftCount();
    std::vector<void*> given;
    std::thread([&] {
        for (std::size_t count = 0; count < BLOCKS; ++count) given.push_back(SmallBlocks::Take(SIZE));
        for (void* block : given) SmallBlocks::Give(block, SIZE);
    }).join();
    // Every block that it gave back is left, with the rest of the pieces that it cut them from.
    const std::size_t left = SmallBlocks::LeftCount() - leftBefore;
    EXPECT_GE(left, BLOCKS);

    // The next thread that runs short of that size takes them, and cuts nothing new.
    std::vector<void*> taken;
    std::thread([&] {
        for (std::size_t count = 0; count < BLOCKS; ++count) taken.push_back(SmallBlocks::Take(SIZE));
    }).join();
    std::ranges::sort(given);
    std::ranges::sort(taken);
    EXPECT_EQ(taken, given);
    EXPECT_EQ(SmallBlocks::LeftCount(), leftBefore + left - BLOCKS);
    for (void* block : taken) SmallBlocks::Give(block, SIZE);
}

std::uintptr_t ChunkOf(const void* block) {
    return reinterpret_cast<std::uintptr_t>(block) & ~(std::uintptr_t{Chunks::SIZE} - 1);
}

TEST(Chunks, AreCutInTheOrderAskedAndStartOverWhenTheOneBeingCutIsEmpty) {
    auto* first = static_cast<unsigned char*>(Chunks::Take(100));
    auto* second = static_cast<unsigned char*>(Chunks::Take(24));
    const bool together = ChunkOf(first) == ChunkOf(second);
    if (together) EXPECT_EQ(second, first + 112);
    Chunks::Give(first, 100);
    Chunks::Give(second, 24);
    // Nothing of the chunk is out, so it is cut again from its front.
    auto* again = static_cast<unsigned char*>(Chunks::Take(24));
    EXPECT_EQ(ChunkOf(again), ChunkOf(second));
    EXPECT_LT(again, second);
    if (together) EXPECT_LE(again, first);
    Chunks::Give(again, 24);
}

TEST(Chunks, AChunkLeftEmptyWaitsForTheNextEvenWhenItsBlocksGoOnAnotherThread) {
    // Fill chunks with blocks of 1 KiB, on a thread of their own, so that all but the last are left behind.
    std::vector<void*> blocks;
    std::thread([&] {
        for (int count = 0; count < 200; ++count) blocks.push_back(Chunks::Take(1024));
    }).join();
    std::vector<std::uintptr_t> chunks;
    for (void* block : blocks) chunks.push_back(ChunkOf(block));
    std::ranges::sort(chunks);
    chunks.erase(std::ranges::unique(chunks).begin(), chunks.end());
    ASSERT_GE(chunks.size(), 3u);
    for (std::uintptr_t chunk : chunks) EXPECT_EQ(chunk % Chunks::SIZE, 0u);

    const std::size_t waitingBefore = Chunks::WaitingCount();
    // One block out holds its chunk.
    for (std::size_t index = 1; index < blocks.size(); ++index) Chunks::Give(blocks[index], 1024);
    EXPECT_EQ(Chunks::WaitingCount(), waitingBefore + chunks.size() - 1);
    Chunks::Give(blocks[0], 1024);
    EXPECT_EQ(Chunks::WaitingCount(), waitingBefore + chunks.size());

    // They are cut from again rather than more asked for: the next chunks taken are among them.
    std::vector<void*> next;
    std::thread([&] {
        for (int count = 0; count < 200; ++count) next.push_back(Chunks::Take(1024));
    }).join();
    EXPECT_TRUE(std::ranges::binary_search(chunks, ChunkOf(next.front())));
    for (void* block : next) Chunks::Give(block, 1024);
    EXPECT_EQ(Chunks::WaitingCount(), waitingBefore + chunks.size());
}
#endif

}  // namespace
}  // namespace velmora
