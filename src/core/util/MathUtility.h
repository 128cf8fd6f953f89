#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "engine/base/Math.h"

namespace velmora {

enum class ERoundMode { Nearest, Floor, Ceil };

namespace MathUtility {

// The centre of nothing is zero.
Vec2 GetCenterFromPointsAveraged(std::span<const Vec2> points);
Vec2 GetCenterFromPointsMinMax(std::span<const Vec2> points);
float GetCenterFromValuesAveraged(std::span<const float> values);
float GetCenterFromValuesMinMax(std::span<const float> values);

inline float ReflectValueAcrossPivot(float pivot, float value) {
    return pivot + pivot - value;
}

inline Vec2 ReflectPointAcrossPivot(Vec2 pivot, Vec2 point) {
    return pivot + pivot - point;
}

/// `Nearest` rounds halves to the even neighbour.
float RoundedDivision(float numerator, float denominator, ERoundMode roundMode);
int RoundedDivisionInt(float numerator, float denominator, ERoundMode roundMode);

/// Equal but for a millionth of the larger, or for the smallest steps that a float can take near zero.
inline bool Approximately(float a, float b) {
    const float tolerance = 0.000001f * std::max(std::abs(a), std::abs(b));
    return std::abs(b - a) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

inline bool IsEven(int value) {
    return (value & 1) == 0;
}

/// False for every negative number.
inline bool IsOdd(int value) {
    return value % 2 == 1;
}

}  // namespace MathUtility
}  // namespace velmora
