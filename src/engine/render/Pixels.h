#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Colour.h"
#include "engine/base/Math.h"

namespace velmora::inline engine {

/// A colour as the screen holds it, a byte to a channel.
struct Rgba {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    static Rgba From(const Colour& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
    Colour ToColour() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    bool operator==(const Rgba&) const = default;

private:
    // Written so that a channel which is not a number gives 0.
    static std::uint8_t ToByte(float c) { return c >= 1 ? 255 : c > 0 ? static_cast<std::uint8_t>(c * 255 + 0.5f) : 0; }
};

/// A picture in memory, with straight alpha. Unlike the world and the screen, it has its origin at the top left.
class Pixels {
public:
    /// No picture that is decoded may be wider or higher.
    static constexpr int LARGEST_SIDE = 4096;

    Pixels() = default;
    explicit Pixels(Vec2i size, Rgba fill = {0, 0, 0, 0});

    /// A PNG or JPEG file from anywhere. Nothing when it is neither, is damaged or is too large.
    static std::optional<Pixels> Decode(std::string_view file);
    /// The size that `Decode` would give, from the file's header alone.
    static std::optional<Vec2i> Measure(std::string_view file);
    std::string EncodePng() const;
    /// The quality runs from 1 to 100. Alpha is dropped.
    std::string EncodeJpeg(int quality = 85) const;

    Vec2i Size() const { return _size; }
    int RowBytes() const { return _size.x * static_cast<int>(sizeof(Rgba)); }
    Rgba& At(Vec2i place) { return _pixels[static_cast<std::size_t>(place.y) * _size.x + place.x]; }
    const Rgba& At(Vec2i place) const { return _pixels[static_cast<std::size_t>(place.y) * _size.x + place.x]; }
    std::span<Rgba> All() { return _pixels; }
    std::span<const Rgba> All() const { return _pixels; }

    /// Replaces a part, which must lie inside.
    void Paste(Vec2i topLeft, const Pixels& part);
    /// Each new pixel is the mean of those that it covers.
    Pixels Resized(Vec2i size) const;

private:
    Rgba MeanOf(Vec2i first, Vec2i limit) const;

    Vec2i _size;
    std::vector<Rgba> _pixels;
};

}  // namespace velmora::inline engine
