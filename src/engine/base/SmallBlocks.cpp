#include "engine/base/SmallBlocks.h"

#include <array>
#include <mutex>
#include <new>

#include "engine/base/Fetch.h"
#include "engine/base/PlainBlocks.h"
#include "engine/base/Slabs.h"

namespace velmora::inline engine::SmallBlocks {

#ifdef VELMORA_PLAIN_BLOCKS

void* Take(std::size_t size) {
    return ::operator new(size);
}

void Give(void* block, std::size_t size) noexcept {
    ::operator delete(block, size);
}

#else

namespace {

constexpr std::size_t STEP = alignof(std::max_align_t);
constexpr std::size_t SIZES = LARGEST / STEP;
/// Blocks are cut from pieces of this size, 64 to 2,048 at a time.
constexpr std::size_t PIECE = 32 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

std::size_t SizeIndex(std::size_t size) {
    return (size + STEP - 1) / STEP - 1;
}

/// Each thread has lists of its own, and so no lock.
thread_local std::array<FreeBlock*, SIZES> freeBlocks{};

/// A piece of the slab that every thread cuts its pieces from, which is rarely enough to share a lock. The slabs are
/// never handed back: a block given back on another thread than the one that took it joins that thread's lists, and
/// they outlive every static object too, whose subscriptions may be given back at exit.
std::byte* TakePiece() {
    static constinit std::mutex guard;
    static constinit std::byte* left = nullptr;
    static constinit std::size_t leftSize = 0;
    const std::scoped_lock lock(guard);
    if (leftSize < PIECE) {
        // The lists of a large map's events and routines reach over megabytes.
        left = Slabs::Take();
        leftSize = Slabs::SIZE;
    }
    std::byte* const piece = left;
    left += PIECE;
    leftSize -= PIECE;
    return piece;
}

FreeBlock* CutPiece(std::size_t index) {
    const std::size_t size = (index + 1) * STEP;
    std::byte* const start = TakePiece();
    FreeBlock* first = nullptr;
    for (std::size_t offset = PIECE / size * size; offset >= size; offset -= size) {
        first = new (start + offset - size) FreeBlock{first};
    }
    return first;
}

}  // namespace

void* Take(std::size_t size) {
    if (size == 0 || size > LARGEST) return ::operator new(size);
    const std::size_t index = SizeIndex(size);
    FreeBlock*& list = freeBlocks[index];
    if (!list) list = CutPiece(index);
    FreeBlock* const block = list;
    list = block->next;
    // A list that the map before gave back runs through memory that has long left the cache: fetching the next block
    // now spares the next taker of this size the wait.
    if (list) FetchLineToWrite(list);
    return block;
}

void Give(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (size == 0 || size > LARGEST) return ::operator delete(block, size);
    FreeBlock*& list = freeBlocks[SizeIndex(size)];
    list = new (block) FreeBlock{list};
}

#endif

}  // namespace velmora::inline engine::SmallBlocks
