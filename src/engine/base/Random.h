#pragma once

#include <cstdint>
#include <iterator>

namespace velmora::inline engine {

/// The game's dice. Not for secrets.
class Random {
public:
    static void Seed(std::uint32_t seed);

    /// From `min` up to but not including `limit`; `min` when there is nothing between them.
    static int Int(int min, int limit);
    static float Float(float min = 0, float max = 1);

    /// One element of a list that is not empty.
    template <class List>
    static const auto& Pick(const List& list) {
        return *std::next(std::begin(list), Int(0, static_cast<int>(std::size(list))));
    }
};

}  // namespace velmora::inline engine
