/*
 * Divides colours and compares them by channel, with a hash to go with the comparison.
 */
#include "core/util/ColorExtension.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "core/util/MathUtility.h"

namespace velmora {

Colour ColorExtension::Divide(const Colour& a, const Colour& b) {
    // Results are not clamped: 0.5 by 0.25 gives 2.
    const auto divide = [](float dividend, float divisor) { return divisor == 0 ? 1 : dividend / divisor; };
    return {divide(a.r, b.r), divide(a.g, b.g), divide(a.b, b.b), divide(a.a, b.a)};
}

bool ColorEqualityComparer::Equals(const Colour& lhs, const Colour& rhs) const {
    using MathUtility::Approximately;
    return Approximately(lhs.r, rhs.r) && Approximately(lhs.g, rhs.g) && Approximately(lhs.b, rhs.b) &&
           Approximately(lhs.a, rhs.a);
}

std::size_t ColorEqualityComparer::GetHashCode(const Colour& colour) const {
    const std::hash<float> hash;
    // Shifts bind tighter than `^`. Different shifts keep equal channels, as in a grey, from
    // simply cancelling each other out.
    return hash(colour.r) ^ hash(colour.g) << 2 ^ hash(colour.b) >> 2 ^ hash(colour.a) >> 1;
}

}  // namespace velmora
