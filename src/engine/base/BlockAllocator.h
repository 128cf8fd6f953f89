#pragma once

#include <cstddef>

namespace velmora::inline engine {

/// A standard allocator over a pair of the engine's own block functions, for the containers of what lives in them.
/// Every allocator of one pair is the same, since the blocks belong to the functions and not to the allocator.
template <class T, void* (*Take)(std::size_t), void (*Give)(void*, std::size_t) noexcept>
struct BlockAllocator {
    using value_type = T;
    static_assert(alignof(T) <= alignof(std::max_align_t));

    template <class U>
    struct rebind {
        using other = BlockAllocator<U, Take, Give>;
    };

    BlockAllocator() = default;
    template <class U>
    BlockAllocator(const BlockAllocator<U, Take, Give>&) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(Take(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { Give(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const BlockAllocator<U, Take, Give>&) const noexcept {
        return true;
    }
};

}  // namespace velmora::inline engine
