#pragma once

#include <cstddef>
#include <new>

#include "engine/base/BlockAllocator.h"

namespace velmora::inline engine {

/// Memory for the small things that every entity of a map makes by the dozen and a load frees by the hundred thousand:
/// event subscriptions and their lists, and routines with their frames. A freed block waits in a list of blocks of its
/// size for the next thing of that size, so a load takes what the map before it gave back, rather than asking the
/// system's allocator one by one, which grows slow once that many are freed at once. A thread that ends leaves its
/// lists to the next thread that runs out of a size. The blocks stay with the process, cut from slabs of the size of a
/// large page, which the system is asked to back with one. Under the address sanitizer each is a plain allocation of
/// its own, so that it still watches every one.
namespace SmallBlocks {

/// The largest size that is kept in lists. Anything larger is a plain allocation.
inline constexpr std::size_t LARGEST = 512;

void* Take(std::size_t size);
/// The size must be the one that the block was taken with.
void Give(void* block, std::size_t size) noexcept;

/// The free blocks that threads left when they ended, for tests.
std::size_t LeftCount();

}  // namespace SmallBlocks

/// A base that makes its derived classes live in small blocks. A class with a virtual destructor is given back with
/// its own size.
struct InSmallBlocks {
    static void* operator new(std::size_t size) { return SmallBlocks::Take(size); }
    static void operator delete(void* block, std::size_t size) noexcept { SmallBlocks::Give(block, size); }
};

/// An allocator of small blocks, for the containers and shared pointers of those things.
template <class T>
using SmallBlockAllocator = BlockAllocator<T, SmallBlocks::Take, SmallBlocks::Give>;

}  // namespace velmora::inline engine
