/*
 * Draws nothing until `Show` has been called, then a blinking bar if both positions are equal, or
 * else one quad for each selected line. All geometry comes from the block of the `Text` above, so
 * the marks follow its wrapping and alignment.
 */
#include "engine/gui/graphics/TextCaret.h"

#include "engine/gui/graphics/Text.h"
#include "engine/render/DrawList.h"

namespace velmora::inline engine {
namespace {

constexpr double BLINK_SECONDS = 1.1;

}  // namespace

void TextCaret::Describe(Fields<TextCaret>& fields) {
    fields.Inherit<Graphic>().Add("selectionColour", &TextCaret::_selectionColour).Add("width", &TextCaret::_width);
}

void TextCaret::Show(std::size_t anchor, std::size_t caret) {
    _anchor = anchor;
    _caret = caret;
    _shownAt = Time::UnscaledNow();
    _isShown = true;
}

const Text& TextCaret::Marked() const {
    const Text* const text = GetComponentAbove<Text>();
    // `DrawnBounds` comes through here even while the caret is hidden, so a missing `Text` shows
    // up then too.
    if (!text) throw ContentError(fmt::format("{}: a TextCaret needs a Text above it", Object().Path()));
    return *text;
}

Box TextCaret::DrawnBounds() const {
    return Marked().DrawnBounds();
}

void TextCaret::Draw(DrawList& list, const Brush& brush) {
    if (!_isShown) return;
    if (_anchor != _caret) return DrawSelection(list, brush);
    // Visible for the first half of each period: 0.55 of 1.1 seconds. After 1.3 seconds the
    // remainder is 0.2, so it is drawn.
    if (std::fmod(Time::UnscaledNow() - _shownAt, BLINK_SECONDS) < BLINK_SECONDS / 2) DrawCaret(list, brush);
}

void TextCaret::DrawCaret(DrawList& list, const Brush& brush) const {
    const Box caret = Marked().Block().CaretBounds(_caret).Grown({_width / 2, 0});
    list.AddQuad(nullptr, caret, {}, brush.toScreen, brush.colour);
}

void TextCaret::DrawSelection(DrawList& list, const Brush& brush) const {
    const TextBlock& block = Marked().Block();
    // The caret may lie before the anchor: anchor 9 and caret 4 give the range from 4 to 9.
    const auto [from, to] = std::minmax(_anchor, _caret);
    // Only the brush's opacity is applied, so the selection fades with the rest but keeps its own
    // colour.
    const Colour colour = _selectionColour.WithAlpha(_selectionColour.a * brush.opacity);
    for (std::size_t line = block.Content().LineOfCaret(from); line <= block.Content().LineOfCaret(to); ++line) {
        list.AddQuad(nullptr, block.RangeBounds(line, from, to), {}, brush.toScreen, colour);
    }
}

}  // namespace velmora::inline engine
