#include "engine/base/SmallBlocks.h"

#include <array>
#include <mutex>
#include <new>
#include <utility>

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

std::size_t LeftCount() {
    return 0;
}

#else

namespace {

constexpr std::size_t STEP = alignof(std::max_align_t);
constexpr std::size_t SIZES = LARGEST / STEP;
/// Blocks are cut from pieces of this size, 64 to 2,048 at a time.
constexpr std::size_t PIECE = 32 * 1024;

struct FreeBlock {
    FreeBlock* next;
    /// Read only at the head of a list that a thread left when it ended: the next list so left.
    FreeBlock* nextList;
};
static_assert(sizeof(FreeBlock) <= STEP);

std::size_t SizeIndex(std::size_t size) {
    return (size + STEP - 1) / STEP - 1;
}

FreeBlock* Push(void* block, FreeBlock* list) {
    auto* const free = new (block) FreeBlock;
    free->next = list;
    return free;
}

/// Each thread has lists of its own, and so no lock.
struct OwnLists {
    std::array<FreeBlock*, SIZES> heads{};
    bool handsOverAtExit = false;
    /// Whether they have been handed over. Anything given or taken on the thread after that goes through `shared`.
    bool hasEnded = false;
};

constinit thread_local OwnLists own;

/// What every thread shares, which is rarely enough to share a lock: the slab that pieces are cut from, and the lists
/// that threads left when they ended, which the next thread to run out of a size takes whole, so that the blocks that
/// a thread gave back are not lost with it. The slabs are never handed back: a block given back on another thread
/// than the one that took it joins that thread's lists, and they outlive every static object too, whose subscriptions
/// may be given back at exit.
struct Shared {
    std::mutex guard;
    std::byte* slab = nullptr;
    std::size_t slabLeft = 0;
    /// Of each size, the lists left, linked by `FreeBlock::nextList`.
    std::array<FreeBlock*, SIZES> lists{};
};

constinit Shared shared;

std::byte* TakePiece() {
    if (shared.slabLeft < PIECE) {
        // The lists of a large map's events and routines reach over megabytes.
        shared.slab = Slabs::Take();
        shared.slabLeft = Slabs::SIZE;
    }
    std::byte* const piece = shared.slab;
    shared.slab += PIECE;
    shared.slabLeft -= PIECE;
    return piece;
}

FreeBlock* CutPiece(std::size_t index) {
    const std::size_t size = (index + 1) * STEP;
    std::byte* const start = TakePiece();
    FreeBlock* first = nullptr;
    for (std::size_t offset = PIECE / size * size; offset >= size; offset -= size)
        first = Push(start + offset - size, first);
    return first;
}

void Leave(FreeBlock* list, std::size_t index) {
    list->nextList = shared.lists[index];
    shared.lists[index] = list;
}

/// A list of that size that a thread left, or else a new piece.
FreeBlock* TakeList(std::size_t index) {
    FreeBlock* const list = shared.lists[index];
    if (!list) return CutPiece(index);
    shared.lists[index] = list->nextList;
    return list;
}

void HandOver() noexcept {
    const std::scoped_lock lock(shared.guard);
    for (std::size_t index = 0; index < SIZES; ++index) {
        if (FreeBlock* const list = std::exchange(own.heads[index], nullptr)) Leave(list, index);
    }
    own.hasEnded = true;
}

struct HandOverAtExit {
    ~HandOverAtExit() { HandOver(); }
};

/// Whether this thread may still keep lists of its own.
bool KeepsLists() {
    if (own.hasEnded) return false;
    if (!own.handsOverAtExit) {
        own.handsOverAtExit = true;
        static thread_local HandOverAtExit handOver;
        (void)handOver;
    }
    return true;
}

[[gnu::noinline]] void* TakeSlowly(std::size_t index) {
    const bool keeps = KeepsLists();
    const std::scoped_lock lock(shared.guard);
    FreeBlock* const list = TakeList(index);
    if (keeps) {
        own.heads[index] = list->next;
    } else if (list->next) {
        Leave(list->next, index);
    }
    return list;
}

[[gnu::noinline]] void GiveSlowly(void* block, std::size_t index) noexcept {
    if (KeepsLists()) {
        own.heads[index] = Push(block, nullptr);
        return;
    }
    const std::scoped_lock lock(shared.guard);
    Leave(Push(block, nullptr), index);
}

}  // namespace

void* Take(std::size_t size) {
    if (size == 0 || size > LARGEST) return ::operator new(size);
    const std::size_t index = SizeIndex(size);
    FreeBlock*& list = own.heads[index];
    if (!list) [[unlikely]]
        return TakeSlowly(index);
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
    const std::size_t index = SizeIndex(size);
    FreeBlock*& list = own.heads[index];
    if (!list) [[unlikely]]
        return GiveSlowly(block, index);
    list = Push(block, list);
}

std::size_t LeftCount() {
    const std::scoped_lock lock(shared.guard);
    std::size_t count = 0;
    for (const FreeBlock* list : shared.lists) {
        for (; list; list = list->nextList) {
            for (const FreeBlock* block = list; block; block = block->next) ++count;
        }
    }
    return count;
}

#endif

}  // namespace velmora::inline engine::SmallBlocks
