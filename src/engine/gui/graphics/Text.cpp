/*
 * Turns a term or a literal text into letters, shapes them into a paragraph, sets that in the
 * rectangle and paints it. What arrives by term, text or markup ends in `Show`, which compares it
 * with what is shown and calls `Changed` on a difference. `Changed` drops the cached paragraph and
 * block, and `Shaped` and `Block` build them again when a size or a drawing next asks for them.
 */
#include "engine/gui/graphics/Text.h"

#include "engine/assets/Assets.h"
#include "engine/text/Localisation.h"
#include "engine/text/TextPainter.h"

namespace velmora::inline engine {
namespace {

constexpr std::string_view DEFAULT_STYLE = "theme#body";

}  // namespace

void Text::Describe(Fields<Text>& fields) {
    fields.Inherit<Graphic>()
        .Add("term", &Text::ReadTerm)
        .Add("text", &Text::ReadText)
        .Add("markup", &Text::AllowMarkup)
        .Add("sprites", &Text::_sheet)
        .Add("style", &Text::_style)
        .Add("size", &Text::_size)
        .Add("align", &Text::_alignment)
        .Add("wrap", &Text::_wraps)
        .Add("overflow", &Text::_overflow)
        .Operation("SetText", &Text::SetText)
        .Operation("SetTerm", &Text::SetTerm)
        .Operation("SetStyle", &Text::SetStyle);
}

// A template passes both a term and a text on, of which one is empty.
void Text::ReadTerm(Term term) {
    if (!term.IsEmpty()) SetTerm(std::move(term));
}

void Text::ReadText(std::string text) {
    // An empty text must leave here, before the next line, or it would wipe out a term that was
    // read earlier.
    if (text.empty()) return;
    _term = {};
    Show(std::move(text), _allowsMarkup);
}

void Text::SetText(std::string text) {
    // Without a term `Relocalise` returns at once, so a later change of language cannot replace
    // this text.
    _term = {};
    Show(std::move(text), false);
}

void Text::SetMarkup(std::string text) {
    _term = {};
    Show(std::move(text), true);
}

void Text::SetTerm(Term term) {
    if (term.IsEmpty()) return SetText({});
    // The flag keeps a second term from subscribing again. The subscription outlasts the term,
    // which does no harm because `Relocalise` checks for an empty one.
    if (!std::exchange(_followsLanguage, true)) Localisation::OnLanguageChanged().Subscribe(this, &Text::Relocalise);
    _term = std::move(term);
    Relocalise();
}

void Text::AllowMarkup(bool isAllowed) {
    _allowsMarkup = isAllowed;
    // Shows the present text again under the new rule, so it does not matter whether "markup" is
    // read before or after the text.
    Show(_text, isAllowed);
}

void Text::Relocalise() {
    if (_term.IsEmpty()) return;
    std::string translation = _term.Translation();
    // Listeners must run before `Show`, which compares and stores the text as they leave it.
    OnLocalise.Raise(translation);
    Show(std::move(translation), _allowsMarkup);
}

void Text::Show(std::string text, bool isMarkup) {
    // Setting the same text again, say in every frame, costs no new shaping and raises no event.
    if (text == _text && isMarkup == _isMarkup) return;
    _text = std::move(text);
    _isMarkup = isMarkup;
    Changed();
}

void Text::SetSpriteSheet(const AssetRef<Asset>& sheet) {
    if (std::exchange(_sheet, sheet) != sheet) Changed();
}

const TextStyle& Text::CurrentStyle() const {
    // The default is stored on first use, which is why `_style` is mutable.
    if (!_style) _style = Assets::Require<TextStyle>(DEFAULT_STYLE);
    return *_style;
}

void Text::SetStyle(const AssetRef<TextStyle>& style) {
    if (std::exchange(_style, style) != style) Changed();
}

void Text::SetFontSize(float size) {
    if (std::exchange(_size, size) != size) Changed();
}

void Text::SetWraps(bool wraps) {
    if (std::exchange(_wraps, wraps) != wraps) Changed();
}

void Text::Changed() {
    _paragraph.reset();
    // The block has to go too: its frame may still match although the letters have changed.
    _block.reset();
    InvalidateLayout();
    OnChanged.Raise();
}

Paragraph& Text::Shaped() const {
    if (_paragraph) return *_paragraph;
    // No size goes in here. The paragraph measures in multiples of the font size, and its users
    // scale by `FontSize`.
    const auto letters = _isMarkup ? MarkedUpLetters(_text, _sheet.Get()) : PlainLetters(_text);
    return _paragraph.emplace(letters, *CurrentStyle().font);
}

float Text::PreferredWidth() const {
    return PreferredSize().x;
}

float Text::PreferredHeight() const {
    const float width = Area().Size().x;
    // A rectangle without a width yet is measured as if the text had unlimited room. Otherwise the
    // height follows from the width that the layout has already arranged.
    return PreferredSize(width > 0 ? width : Paragraph::UNLIMITED).y;
}

Vec2 Text::PreferredSize(float maxWidth) const {
    Paragraph& paragraph = Shaped();
    // Converts the limit to the paragraph's own unit: 300 wide at size 20 wraps at 15, plus the
    // tolerance. It wraps the cached paragraph itself, not a copy.
    paragraph.Wrap(_wraps ? maxWidth / FontSize() + Paragraph::TOLERANCE : Paragraph::UNLIMITED);
    const float height = static_cast<float>(paragraph.Lines().size()) * CurrentStyle().lineHeight;
    // The cap keeps the tolerance, or a line that does not wrap, from reporting more than
    // `maxWidth`. Three lines of height 1.2 at size 20 are 72 high.
    return {std::min(paragraph.Width() * FontSize(), maxWidth), height * FontSize()};
}

const TextBlock& Text::Block() const {
    const TextFrame frame{.box = Area().Bounds(),
                          .size = FontSize(),
                          .lineHeight = CurrentStyle().lineHeight,
                          .alignment = AnchorsOf(_alignment).Centre(),
                          .wraps = _wraps,
                          .overflow = _overflow};
    // Comparing frames catches a moved or resized rectangle, and also a new alignment or overflow,
    // whose setters do not call `Changed`.
    if (!_block || _block->Frame() != frame) _block.emplace(Shaped(), frame);
    return *_block;
}

Box Text::DrawnBounds() const {
    return _overflow == EOverflow::Spill ? Block().Bounds().Including(Area().Bounds()) : Area().Bounds();
}

void Text::Draw(DrawList& list, const Brush& brush) {
    const float scale = glm::length(brush.toScreen.y);
    const bool wasJustDrawn = std::exchange(_lastDrawnFrame, Time::Frame()) == Time::Frame() - 1;
    // The exchange stands left of `&&` so that the scale is stored even if the text was not drawn
    // in the frame before. In that case a different scale does not count as changing.
    const bool isScaling = std::exchange(_lastScale, scale) != scale && wasJustDrawn;
    if (_text.empty() || brush.colour.a <= 0) return;

    using enum TextPainter::EScale;
    const TextPainter painter(list, Block(), brush.toScreen, brush.clip, isScaling ? Changing : Steady);
    const TextStyle& style = CurrentStyle();
    if (style.outline > 0) {
        // Painted first, so that the letters cover its inner part. It fades with the brush: an
        // alpha of 0.8 under a brush of 0.5 gives 0.4.
        painter.PaintOutline(style.outline, style.outlineColour.WithAlpha(style.outlineColour.a * brush.colour.a));
    }
    // The tint's alpha is left out of the comparison, so white at half opacity still takes the
    // style's colour.
    const bool hasOwnColour = IsContent() || Tint().WithAlpha(1) != Colour::WHITE;
    painter.PaintLetters(hasOwnColour ? brush.colour : brush.colour * style.colour);
}

}  // namespace velmora::inline engine
