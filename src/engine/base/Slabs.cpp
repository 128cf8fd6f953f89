/*
 * Each call allocates a new slab; running out of memory throws std::bad_alloc, while a refused
 * madvise is ignored.
 */
#include "engine/base/Slabs.h"

#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace velmora::inline engine::Slabs {

std::byte* Take() {
    auto* const slab = static_cast<std::byte*>(::operator new(SIZE, std::align_val_t{SIZE}));
#if defined(__linux__)
    madvise(slab, SIZE, MADV_HUGEPAGE);
#endif
    return slab;
}

}  // namespace velmora::inline engine::Slabs
