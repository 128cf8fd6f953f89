/*
 * Turns the letters of a TextBlock into quads and sprites in a DrawList. The constructor settles
 * one glyph size in pixels for the whole block. ForEachLetter then walks the visible lines and
 * hands each letter, with its pen position, to the outline or the letter pass.
 */
#include "engine/text/TextPainter.h"

#include "engine/render/DrawList.h"
#include "engine/text/GlyphCache.h"

namespace velmora::inline engine {
namespace {

constexpr float SMALLEST_PIXEL_SIZE = 4;
constexpr float LARGEST_PIXEL_SIZE = 400;
constexpr float SIZE_STEP = 0.25f;
/// Beyond this size nobody sees a glyph that is half a pixel out of place.
constexpr float LARGEST_PHASED_SIZE = 48;
/// In ems above the baseline.
constexpr float PICTURE_MIDDLE = 0.35f;

// Rounding to quarter pixels lets nearly equal sizes share a cache request: 23.9 and 24.1 both
// become 24.
float Stepped(float pixels) {
    return std::round(pixels / SIZE_STEP) * SIZE_STEP;
}

bool IsUpright(const Affine& placement) {
    const float skew = std::abs(placement.x.y) + std::abs(placement.y.x) + std::abs(placement.x.x - placement.y.y);
    return skew < placement.x.x * 0.001f;
}

}  // namespace

// Keeps references to the list and the block, so both must outlive the painter.
TextPainter::TextPainter(DrawList& list, const TextBlock& block, const Affine& toScreen, const Box& visible,
                         EScale scale)
    : _list(list), _block(block), _toScreen(toScreen), _visible(visible) {
    const float exact = Stepped(block.Size() * glm::length(toScreen.y));
    // While the size changes, glyphs are made at the next power of two and scaled: 37.25 uses 64,
    // so an animation needs few sizes. The lower bound of 1 keeps zero out of the logarithm.
    const float wanted = scale == EScale::Steady ? exact : std::exp2(std::ceil(std::log2(std::max(exact, 1.0f))));
    _pixelSize = std::clamp(wanted, SMALLEST_PIXEL_SIZE, LARGEST_PIXEL_SIZE);
    // A clamped or enlarged size has to be scaled when drawn, so it cannot match pixels one to
    // one.
    _isOnPixels = _pixelSize == exact && IsUpright(toScreen);
}

template <class Visitor>
void TextPainter::ForEachLetter(Visitor visit) const {
    const Paragraph& paragraph = _block.Content();
    for (std::size_t line = 0; line < paragraph.Lines().size(); ++line) {
        if (!_toScreen.Enclose(_block.LineBounds(line)).Overlaps(_visible)) continue;
        const Vec2 start = _block.PenOf(line);
        for (const Paragraph::SetLetter& letter : paragraph.LettersOf(paragraph.Lines()[line])) {
            visit(letter, start + Vec2(letter.x * _block.Size(), 0));
        }
    }
}

void TextPainter::PaintOutline(float width, const Colour& colour) const {
    ForEachLetter([&](const auto& letter, Vec2 pen) { PaintGlyph(letter, pen, width / _block.Size(), colour); });
}

void TextPainter::PaintLetters(const Colour& colour) const {
    ForEachLetter([&](const Paragraph::SetLetter& letter, Vec2 pen) {
        if (letter.picture) return PaintPicture(letter, pen, colour.a);
        PaintGlyph(letter, pen, 0, letter.colour ? letter.colour->WithAlpha(letter.colour->a * colour.a) : colour);
    });
}

void TextPainter::PaintGlyph(const Paragraph::SetLetter& letter, Vec2 pen, float spread, const Colour& colour) const {
    if (!letter.glyph.face) return;
    const float ems = spread + (letter.isBold ? Paragraph::BOLD_SPREAD : 0);
    GlyphCache::Request request{letter.glyph.face, letter.glyph.character, _pixelSize, Stepped(ems * _pixelSize)};

    // Glyph pixels come back to block units: a glyph made at 60 for type of size 30 is halved
    // before _toScreen applies.
    Affine placement = _toScreen * Affine::From(pen, 0, Vec2(_block.Size() / _pixelSize));
    if (_isOnPixels) {
        const float phases = _pixelSize <= LARGEST_PHASED_SIZE ? GlyphImage::PHASES : 1;
        // Rounding comes before the split, so that a fraction can carry. With four phases, 10.3
        // would become pixel 10 and phase 1, while 10.9 would become pixel 11 and phase 0.
        const float x = std::round(placement.origin.x * phases) / phases;
        request.phase = static_cast<int>(std::lround((x - std::floor(x)) * phases));
        placement = {.origin = {std::floor(x), std::round(placement.origin.y)}};
    }
    const GlyphCache::Entry& entry = GlyphCache::Find(request);
    if (entry.page) _list.AddQuad(entry.page.Get(), entry.quad, entry.uv, placement, colour);
}

void TextPainter::PaintPicture(const Paragraph::SetLetter& letter, Vec2 pen, float alpha) const {
    const Box& frame = letter.picture->Frame();
    const float scale = Paragraph::PICTURE_HEIGHT * _block.Size() / frame.Size().y;
    // PICTURE_MIDDLE is half the capital height that TextBlock centres by, so a picture sits in
    // the middle of its line.
    const Vec2 middle = pen + Vec2(letter.advance / 2, PICTURE_MIDDLE) * _block.Size();
    const Affine placement = Affine::From(middle - frame.Centre() * scale, 0, Vec2(scale));
    _list.AddSprite(*letter.picture, _toScreen * placement, Colour::WHITE.WithAlpha(alpha));
}

}  // namespace velmora::inline engine
