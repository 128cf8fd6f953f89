/*
 * Fits a paragraph into a box by wrapping, shrinking or truncating it, then answers where its
 * lines, carets and letters lie. The paragraph measures in ems: dividing by _size takes the box
 * into ems, and multiplying takes the results back. The fitting happens in the constructor, so
 * later queries see fixed lines.
 */
#include "engine/text/TextBlock.h"

namespace velmora::inline engine {
namespace {

constexpr float SMALLEST_SHARE = 0.65f;
/// Smaller type cannot be read on a small screen.
constexpr float SMALLEST_SIZE = 18;
constexpr float SHRINK_STEP = 0.04f;
/// In ems. Capitals are centred in their line, so that a label looks centred on its button.
constexpr float CAPITAL_HEIGHT = 0.7f;

}  // namespace

TextBlock::TextBlock(Paragraph paragraph, const TextFrame& frame)
    : _paragraph(std::move(paragraph)), _frame(frame), _size(frame.size) {
    Wrap();
    if (frame.overflow == EOverflow::Spill) return;
    // The loop lands on this floor exactly. At frame size 40 it is 26 and a step is 1.6, so the
    // ninth step stops at 26. At 24 the floor is 18, and type of 18 or less does not shrink.
    const float smallest = std::max(frame.size * SMALLEST_SHARE, SMALLEST_SIZE);
    while (frame.overflow == EOverflow::Shrink && !Fits() && _size > smallest) {
        _size = std::max(smallest, _size - frame.size * SHRINK_STEP);
        // Smaller type leaves more ems across, so the line breaks have to be found again.
        Wrap();
    }
    if (!Fits()) _paragraph.Truncate(RoomForLines(), RoomAcross());
}

void TextBlock::Wrap() {
    _paragraph.Wrap(_frame.wraps ? RoomAcross() : Paragraph::UNLIMITED);
}

bool TextBlock::Fits() const {
    return !_paragraph.SplitsAWord() && _paragraph.Width() <= RoomAcross() &&
           _paragraph.Lines().size() <= RoomForLines();
}

float TextBlock::RoomAcross() const {
    return _frame.box.Size().x / _size + Paragraph::TOLERANCE;
}

std::size_t TextBlock::RoomForLines() const {
    // The space above the first line and below the last is empty, and need not fit.
    const float further = (_frame.box.Size().y / _size + Paragraph::TOLERANCE - 1) / _frame.lineHeight;
    return 1 + static_cast<std::size_t>(std::max(0.0f, further));
}

Box TextBlock::LineBounds(std::size_t line) const {
    const Vec2 size = Vec2(_paragraph.Lines()[line].width, _frame.lineHeight) * _size;
    const auto lineCount = static_cast<float>(_paragraph.Lines().size());
    Vec2 corner = _frame.box.min + (_frame.box.Size() - size * Vec2(1, lineCount)) * _frame.alignment;
    // The y axis points up, so of 3 lines the first is raised by two line heights.
    corner.y += size.y * (lineCount - 1 - static_cast<float>(line));
    return {corner, corner + size};
}

Box TextBlock::Bounds() const {
    Box bounds = LineBounds(0);
    for (std::size_t line = 1; line < _paragraph.Lines().size(); ++line) bounds = bounds.Including(LineBounds(line));
    return bounds;
}

Vec2 TextBlock::PenOf(std::size_t line) const {
    const Box bounds = LineBounds(line);
    return {bounds.min.x, bounds.Centre().y - CAPITAL_HEIGHT / 2 * _size};
}

Box TextBlock::RangeBounds(std::size_t line, std::size_t from, std::size_t to) const {
    const Box bounds = LineBounds(line);
    const auto xOf = [&](std::size_t caret) {
        return bounds.min.x + _paragraph.CaretX(caret, _paragraph.Lines()[line]) * _size;
    };
    return {{xOf(from), bounds.min.y}, {xOf(to), bounds.max.y}};
}

Box TextBlock::CaretBounds(std::size_t caret) const {
    return RangeBounds(_paragraph.LineOfCaret(caret), caret, caret);
}

std::size_t TextBlock::CaretNear(Vec2 point) const {
    // A point above the block falls to the first line, one below it to the last.
    std::size_t line = 0;
    while (line + 1 < _paragraph.Lines().size() && point.y < LineBounds(line).min.y) ++line;
    return _paragraph.CaretNear((point.x - LineBounds(line).min.x) / _size, line);
}

}  // namespace velmora::inline engine
