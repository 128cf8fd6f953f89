/*
 * Every draw comes from one shared generator, seeded by the system on first use, so Seed restarts
 * the sequence for all callers.
 */
#include "engine/base/Random.h"

#include <random>

namespace velmora::inline engine {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator(std::random_device{}());
    return generator;
}

}  // namespace

void Random::Seed(std::uint32_t seed) {
    Generator().seed(seed);
}

int Random::Int(int min, int limit) {
    // The distribution includes both ends, hence limit - 1.
    return limit <= min ? min : std::uniform_int_distribution(min, limit - 1)(Generator());
}

float Random::Float(float min, float max) {
    return min + (max - min) * std::uniform_real_distribution<float>()(Generator());
}

}  // namespace velmora::inline engine
