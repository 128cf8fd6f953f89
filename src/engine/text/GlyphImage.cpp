/*
 * Trims, shrinks and thickens the coverage of one glyph. Each operation leaves its source as it is
 * and returns a new image, whose corner moves with its edges so that the glyph keeps its place
 * relative to the pen. CoverageAt accepts positions outside the image, whereas At does not check,
 * so writes must stay within the target's corner and size.
 */
#include "engine/text/GlyphImage.h"

namespace velmora::inline engine {
namespace {

template <class Visitor>
void ForEachPosition(Vec2i corner, Vec2i size, Visitor visit) {
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) visit(corner + Vec2i(x, y));
    }
}

}  // namespace

GlyphImage::GlyphImage(Vec2i corner, Vec2i size)
    : _corner(corner), _size(size), _coverage(static_cast<std::size_t>(size.x) * size.y) {}

std::uint8_t GlyphImage::CoverageAt(Vec2i position) const {
    const Vec2i inside = position - _corner;
    if (inside.x < 0 || inside.y < 0 || inside.x >= _size.x || inside.y >= _size.y) return 0;
    return _coverage[IndexOf(position)];
}

GlyphImage GlyphImage::Trimmed() const {
    // The box starts inside out, so the first covered pixel sets both bounds. If none is covered,
    // the size is clamped to zero and the result is empty.
    Vec2i first = _corner + _size;
    Vec2i end = _corner;
    ForEachPosition(_corner, _size, [&](Vec2i position) {
        if (CoverageAt(position) == 0) return;
        first = glm::min(first, position);
        end = glm::max(end, position + 1);
    });
    GlyphImage trimmed(first, glm::max(end - first, 0));
    ForEachPosition(first, trimmed._size, [&](Vec2i position) { trimmed.At(position) = CoverageAt(position); });
    return trimmed;
}

GlyphImage GlyphImage::Narrowed(int phase) const {
    // Division rounds towards zero and the phase shifts right, so spare columns are needed until
    // the trim. A corner of -4 and a width of 7 give six columns from -2, which at phase 0 read
    // the fine columns -6 to 11.
    GlyphImage narrow({_corner.x / PHASES - 1, _corner.y}, {_size.x / PHASES + 4, _size.y});
    ForEachPosition(narrow._corner, narrow._size, [&](Vec2i position) {
        int sum = 0;
        for (int sample = 0; sample < PHASES; ++sample) {
            sum += CoverageAt({position.x * PHASES + sample - phase, position.y});
        }
        narrow.At(position) = static_cast<std::uint8_t>(sum / PHASES);
    });
    return narrow.Trimmed();
}

GlyphImage GlyphImage::Spread(float radius) const {
    if (radius <= 0 || IsEmpty()) return *this;
    const int reach = static_cast<int>(std::ceil(radius));
    GlyphImage spread(_corner - reach, _size + 2 * reach);
    ForEachPosition(Vec2i(-reach), Vec2i(2 * reach + 1), [&](Vec2i offset) {
        // A pixel's coverage tells how far the edge lies inside it, which keeps the new edge smooth.
        const int slack = static_cast<int>((radius - glm::length(Vec2(offset))) * 255);
        // At this distance even full coverage would add nothing. With a radius of 1.5, an offset
        // of two pixels has a slack of -127, so a full pixel still gives 128 there.
        if (slack <= -255) return;
        ForEachPosition(_corner, _size, [&](Vec2i position) {
            const int coverage = _coverage[IndexOf(position)];
            std::uint8_t& target = spread.At(position + offset);
            // The present value is the lower limit, so overlapping copies keep the strongest
            // coverage instead of adding up.
            if (coverage > 0) target = static_cast<std::uint8_t>(std::clamp<int>(coverage + slack, target, 255));
        });
    });
    return spread;
}

}  // namespace velmora::inline engine
