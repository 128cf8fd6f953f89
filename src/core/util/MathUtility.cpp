/*
 * Finds centres of points or values in two ways and divides with a chosen rounding. The public
 * functions for centres only pick a type for the two templates, so points and plain numbers follow
 * the same rules. The integer division builds on the float one and then makes its result fit.
 */
#include "core/util/MathUtility.h"

#include <numeric>

namespace velmora {
namespace {

template <class T>
T Mean(std::span<const T> values) {
    // Avoids dividing by a count of zero.
    if (values.empty()) return {};
    return std::accumulate(values.begin(), values.end(), T{}) / static_cast<float>(values.size());
}

// Only the extremes matter here: 0, 1 and 8 give 4, where `Mean` gives 3.
template <class T>
T Middle(std::span<const T> values) {
    if (values.empty()) return {};
    T min = values.front();
    T max = min;
    for (const T& value : values) {
        min = glm::min(min, value);
        max = glm::max(max, value);
    }
    return (min + max) * 0.5f;
}

}  // namespace

Vec2 MathUtility::GetCenterFromPointsAveraged(std::span<const Vec2> points) {
    return Mean(points);
}

Vec2 MathUtility::GetCenterFromPointsMinMax(std::span<const Vec2> points) {
    return Middle(points);
}

float MathUtility::GetCenterFromValuesAveraged(std::span<const float> values) {
    return Mean(values);
}

float MathUtility::GetCenterFromValuesMinMax(std::span<const float> values) {
    return Middle(values);
}

float MathUtility::RoundedDivision(float numerator, float denominator, ERoundMode roundMode) {
    const float quotient = numerator / denominator;
    switch (roundMode) {
        // Follows the current floating-point rounding mode, by default halves to even, so 5 / 2
        // gives 2.
        case ERoundMode::Nearest: return std::nearbyint(quotient);
        case ERoundMode::Floor: return std::floor(quotient);
        case ERoundMode::Ceil: return std::ceil(quotient);
    }
    return 0;
}

int MathUtility::RoundedDivisionInt(float numerator, float denominator, ERoundMode roundMode) {
    // Positions come from other players' maps, and converting a float that does not fit is undefined.
    constexpr float LARGEST = 1e9f;
    const float rounded = RoundedDivision(numerator, denominator, roundMode);
    // NaN, as from 0 / 0, is caught first because `clamp` would let it through. 1 / 0 is infinite
    // and becomes 1000000000.
    return std::isnan(rounded) ? 0 : static_cast<int>(std::clamp(rounded, -LARGEST, LARGEST));
}

}  // namespace velmora
