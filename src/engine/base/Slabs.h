#pragma once

#include <cstddef>

namespace velmora::inline engine::Slabs {

/// The size of a large page.
inline constexpr std::size_t SIZE = 2 * 1024 * 1024;

/// `SIZE` bytes, aligned to their size, which the system is asked to back with one large page: a walk over thousands
/// of small things in them is looked up once rather than page by page. Only advice: refused, they are served in small
/// pages. A slab is kept for the life of the process.
std::byte* Take();

}  // namespace velmora::inline engine::Slabs
