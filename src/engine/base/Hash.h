#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/base/Math.h"
#include "engine/base/SmallBlocks.h"

namespace velmora::inline engine {

/// `std::hash`, extended to cells, and to looking texts up without copying them.
template <class Key>
struct Hash : std::hash<Key> {};

template <>
struct Hash<std::string> : std::hash<std::string_view> {
    using is_transparent = void;
};

template <>
struct Hash<Vec2i> {
    std::size_t operator()(Vec2i cell) const {
        return std::uint64_t{static_cast<std::uint32_t>(cell.x)} << 32 | static_cast<std::uint32_t>(cell.y);
    }
};

/// A table whose order does not matter. Where it reaches a file or the screen, use `OrderedMap`. Its entries live in
/// small blocks: the painted cells of a map are tens of thousands of them.
template <class Key, class Value>
using HashMap =
    std::unordered_map<Key, Value, Hash<Key>, std::equal_to<>, SmallBlockAllocator<std::pair<const Key, Value>>>;

}  // namespace velmora::inline engine
