#pragma once

#include <cstddef>
#include <new>

#include "engine/base/BlockAllocator.h"

namespace velmora::inline engine {

/// Memory handed out in the order in which it is asked for, for the scene objects and components of a map and their
/// lists: what one entity is made of lies side by side, and a walk over it reads neighbouring lines. Blocks are cut
/// from chunks of `SIZE` bytes, aligned to their size, by moving a pointer on; each chunk counts its live blocks, and
/// giving one back only lowers that count. A chunk whose count falls to zero once it is no longer cut from waits for
/// the next one asked for, and the one being cut starts over whenever it is empty, so a map that goes leaves whole
/// chunks for the next. The chunks stay with the process, asked of the system in slabs of a large page each, which
/// the system is asked to back with one. Each thread cuts chunks of its own, and a block may be given back on any
/// thread. Under the address sanitizer each block is a plain allocation of its own, so that it still watches every
/// one.
namespace Chunks {

inline constexpr std::size_t SIZE = 64 * 1024;
/// The largest block that is cut from a chunk. Anything larger is a plain allocation.
inline constexpr std::size_t LARGEST = 4096;

void* Take(std::size_t size);
/// The size must be the one that the block was taken with.
void Give(void* block, std::size_t size) noexcept;

/// The chunks that wait to be cut from, for tests.
std::size_t WaitingCount();

}  // namespace Chunks

/// A base that makes its derived classes live in chunks. A class with a virtual destructor is given back with its own
/// size.
struct InChunks {
    static void* operator new(std::size_t size) { return Chunks::Take(size); }
    static void operator delete(void* block, std::size_t size) noexcept { Chunks::Give(block, size); }
    static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
    static void operator delete(void* block, std::size_t size, std::align_val_t align) noexcept {
        ::operator delete(block, size, align);
    }
};

/// An allocator of blocks in chunks, for the lists that those things hold.
template <class T>
using ChunkAllocator = BlockAllocator<T, Chunks::Take, Chunks::Give>;

}  // namespace velmora::inline engine
