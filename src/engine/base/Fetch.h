#pragma once

#include <cstddef>
#include <cstdint>

namespace velmora::inline engine {

inline constexpr std::size_t CACHE_LINE = 64;

/// Asks the memory for every line that those bytes touch, for a walk that will read them soon. It reads nothing, so
/// it may be given anything, and changes nothing but how long the reads wait.
inline void FetchLines(const void* address, std::size_t size) {
    const auto end = reinterpret_cast<std::uintptr_t>(address) + size;
    for (auto line = reinterpret_cast<std::uintptr_t>(address) & ~(CACHE_LINE - 1); line < end; line += CACHE_LINE) {
        __builtin_prefetch(reinterpret_cast<const void*>(line));
    }
}

template <class T>
void FetchLinesOf(const T& thing) {
    FetchLines(&thing, sizeof(T));
}

}  // namespace velmora::inline engine
