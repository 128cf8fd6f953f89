#include "engine/base/SmallBlocks.h"

#include <array>
#include <memory>
#include <mutex>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "engine/base/PlainBlocks.h"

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
/// Pieces are cut from slabs of the size of a large page.
constexpr std::size_t SLAB = 2 * 1024 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

std::size_t SizeIndex(std::size_t size) {
    return (size + STEP - 1) / STEP - 1;
}

/// Each thread has lists of its own, and so no lock.
thread_local std::array<FreeBlock*, SIZES> freeBlocks{};
/// What is left of the slab that this thread cuts its pieces from.
thread_local std::byte* slabLeft = nullptr;
thread_local std::size_t slabLeftSize = 0;

/// The slabs are never handed back: a block given back on another thread than the one that took it joins that
/// thread's lists, and they outlive every static object too, whose subscriptions may be given back at exit.
std::byte* TakePiece() {
    if (slabLeftSize < PIECE) {
        slabLeft = static_cast<std::byte*>(::operator new(SLAB, std::align_val_t{SLAB}));
#if defined(__linux__)
        // The lists of a large map's events and routines reach over megabytes, and each small page of them that a walk
        // reads must be looked up. Only advice: refused, the slab is served in small pages.
        madvise(slabLeft, SLAB, MADV_HUGEPAGE);
#endif
        slabLeftSize = SLAB;
    }
    std::byte* const piece = slabLeft;
    slabLeft += PIECE;
    slabLeftSize -= PIECE;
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
    if (list) __builtin_prefetch(list, 1);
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
