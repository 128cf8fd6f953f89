#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

namespace velmora::inline engine {

/// How much of each pixel a glyph covers. Positions count from the pen on the baseline, with y down.
class GlyphImage {
public:
    /// In how many places within a pixel a glyph can begin. Snapping to whole pixels would space small type unevenly.
    static constexpr int PHASES = 3;

    GlyphImage() = default;
    GlyphImage(Vec2i corner, Vec2i size);

    Vec2i Corner() const { return _corner; }
    Vec2i Size() const { return _size; }
    bool IsEmpty() const { return _coverage.empty(); }
    std::uint8_t& At(Vec2i position) { return _coverage[IndexOf(position)]; }
    /// Nothing is covered outside the image.
    std::uint8_t CoverageAt(Vec2i position) const;

    GlyphImage Trimmed() const;
    /// Merges each `PHASES` columns into one, after shifting right by `phase` of them.
    GlyphImage Narrowed(int phase) const;
    /// Thickened all round by that many pixels.
    GlyphImage Spread(float radius) const;

private:
    std::size_t IndexOf(Vec2i position) const { return (position.y - _corner.y) * _size.x + position.x - _corner.x; }

    Vec2i _corner;
    Vec2i _size;
    std::vector<std::uint8_t> _coverage;
};

}  // namespace velmora::inline engine
