#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace velmora::inline engine {

inline constexpr std::size_t CACHE_LINE = 64;

/// Asks the memory for the line that holds that address, for a walk that will read it soon. Like the others here it
/// reads nothing, so it may be given any address, null or gone, and changes nothing but how long the reads wait.
inline void FetchLine(const void* address) {
    __builtin_prefetch(address);
}
/// The same, for a line that will be written.
inline void FetchLineToWrite(const void* address) {
    __builtin_prefetch(address, 1);
}

/// Asks the memory for every line that those bytes touch, for a walk that will read them soon.
inline void FetchLines(const void* address, std::size_t size) {
    const auto end = reinterpret_cast<std::uintptr_t>(address) + size;
    for (auto line = reinterpret_cast<std::uintptr_t>(address) & ~(CACHE_LINE - 1); line < end; line += CACHE_LINE) {
        FetchLine(reinterpret_cast<const void*>(line));
    }
}

template <class T>
void FetchLinesOf(const T& thing) {
    FetchLines(&thing, sizeof(T));
}

/// What the handle `steps` after `index` in a list names, or null past the end or where it names nothing gone: for a
/// walk that asks for each stage of what it will read some items ahead of the one that it looks at. `handle` picks the
/// handle out of an item that holds more.
template <class List, class Handle = std::identity>
auto AheadIn(const List& list, std::size_t index, std::size_t steps, Handle handle = {}) {
    using Named = decltype(std::invoke(handle, list[index]).Get());
    return index + steps < list.size() ? std::invoke(handle, list[index + steps]).Get() : Named{};
}

}  // namespace velmora::inline engine
