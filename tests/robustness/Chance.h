#pragma once

#include <cstdlib>
#include <functional>
#include <random>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/base/Math.h"

namespace velmora {

/// The harnesses' own dice, so that the game's use of random numbers does not change what a seed stands for.
class Chance {
public:
    explicit Chance(int seed) : _generator(seed) {}

    int Below(std::size_t limit) { return static_cast<int>(_generator() % limit); }
    bool OneIn(int cases) { return Below(cases) == 0; }
    float Between(float low, float high) { return low + (high - low) * static_cast<float>(Below(1001)) / 1000; }
    Vec2 Between(Vec2 low, Vec2 high) { return {Between(low.x, high.x), Between(low.y, high.y)}; }
    auto Among(const auto& choices) { return *std::next(std::begin(choices), Below(std::size(choices))); }

private:
    std::mt19937 _generator;
};

/// Runs one round for each seed: `VELMORA_LONG_RUN` of them, from `VELMORA_SEED` on. A failure names its seed.
inline void ForEachSeed(const std::function<void(int seed)>& round) {
    const auto setting = [](const char* variable) {
        return std::getenv(variable) ? std::atoi(std::getenv(variable)) : 1;
    };
    const int first = setting("VELMORA_SEED");
    for (int seed = first; seed < first + setting("VELMORA_LONG_RUN") && !testing::Test::HasFailure(); ++seed) {
        SCOPED_TRACE(fmt::format("VELMORA_SEED={}", seed));
        round(seed);
    }
}

}  // namespace velmora
