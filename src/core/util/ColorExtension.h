#pragma once

#include <cstddef>

#include "engine/base/Colour.h"

namespace velmora {

namespace ColorExtension {

/// Channel by channel; 1 where the divisor is 0.
Colour Divide(const Colour& a, const Colour& b);

}  // namespace ColorExtension

/// Compares colours channel by channel, within a tolerance relative to each channel's size.
class ColorEqualityComparer {
public:
    static const ColorEqualityComparer Instance;

    bool Equals(const Colour& lhs, const Colour& rhs) const;
    /// Of the exact channels, so colours that compare equal may hash differently.
    std::size_t GetHashCode(const Colour& colour) const;
};

inline constexpr ColorEqualityComparer ColorEqualityComparer::Instance;

}  // namespace velmora
