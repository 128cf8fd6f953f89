#pragma once

#include <optional>
#include <string_view>

namespace velmora::inline engine {

/// Red, green, blue and straight alpha. Channels above 1 are kept, and only clamped when drawn.
struct Colour {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static const Colour WHITE;
    static const Colour BLACK;
    static const Colour CLEAR;

    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Colour> FromHex(std::string_view text);

    Colour WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    Colour operator+(const Colour& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Colour operator-(const Colour& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    Colour operator*(const Colour& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Colour operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }

    /// Tolerant, so that a colour still equals itself after a trip through a saved file.
    bool operator==(const Colour& other) const {
        const Colour d = *this - other;
        return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
    }
};

inline constexpr Colour Colour::WHITE{1, 1, 1, 1};
inline constexpr Colour Colour::BLACK{0, 0, 0, 1};
inline constexpr Colour Colour::CLEAR{0, 0, 0, 0};

}  // namespace velmora::inline engine
