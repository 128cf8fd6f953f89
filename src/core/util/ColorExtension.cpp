#include "core/util/ColorExtension.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace velmora {

Colour ColorExtension::Divide(const Colour& a, const Colour& b) {
    const auto divide = [](float dividend, float divisor) { return divisor == 0 ? 1 : dividend / divisor; };
    return {divide(a.r, b.r), divide(a.g, b.g), divide(a.b, b.b), divide(a.a, b.a)};
}

bool ColorEqualityComparer::Equals(const Colour& lhs, const Colour& rhs) const {
    const auto isClose = [](float a, float b) {
        const float tolerance = 0.000001f * std::max(std::abs(a), std::abs(b));
        return std::abs(b - a) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
    };
    return isClose(lhs.r, rhs.r) && isClose(lhs.g, rhs.g) && isClose(lhs.b, rhs.b) && isClose(lhs.a, rhs.a);
}

std::size_t ColorEqualityComparer::GetHashCode(const Colour& colour) const {
    const std::hash<float> hash;
    return hash(colour.r) ^ hash(colour.g) << 2 ^ hash(colour.b) >> 2 ^ hash(colour.a) >> 1;
}

}  // namespace velmora
