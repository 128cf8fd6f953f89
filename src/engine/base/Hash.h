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

/// Neighbouring cells differ only in the lowest bits of their coordinates, which a table whose size is a power of two
/// would put in few of its buckets: every bit of the hash depends on every bit of both.
template <>
struct Hash<Vec2i> {
    std::size_t operator()(Vec2i cell) const {
        std::uint64_t bits =
            std::uint64_t{static_cast<std::uint32_t>(cell.x)} << 32 | static_cast<std::uint32_t>(cell.y);
        bits = (bits ^ bits >> 33) * 0xFF51AFD7ED558CCDu;
        bits = (bits ^ bits >> 33) * 0xC4CEB9FE1A85EC53u;
        return bits ^ bits >> 33;
    }
};

/// A table whose order does not matter. Where it reaches a file or the screen, use `OrderedMap`. Its entries live in
/// small blocks, so that the thousands that a large map puts in one are not asked of the system one by one.
template <class Key, class Value>
using HashMap =
    std::unordered_map<Key, Value, Hash<Key>, std::equal_to<>, SmallBlockAllocator<std::pair<const Key, Value>>>;

}  // namespace velmora::inline engine
