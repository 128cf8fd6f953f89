#pragma once

#include "engine/text/Paragraph.h"

namespace velmora::inline engine {

/// What becomes of a text that is too large for its box.
enum class EOverflow {
    /// It gets smaller, and only when that is not enough ends in an ellipsis.
    Shrink,
    Ellipsis,
    /// It reaches beyond the box.
    Spill,
};

/// Where and how a paragraph is to be set.
struct TextFrame {
    Box box;
    float size = 0;
    /// In ems.
    float lineHeight = 0;
    /// In fractions of the box, from its lower left.
    Vec2 alignment;
    bool wraps = true;
    EOverflow overflow = EOverflow::Shrink;

    bool operator==(const TextFrame&) const = default;
};

/// A paragraph fitted into a box. Positions are in the space of that box.
class TextBlock {
public:
    TextBlock(Paragraph paragraph, const TextFrame& frame);

    const TextFrame& Frame() const { return _frame; }
    const Paragraph& Content() const { return _paragraph; }
    /// The size of its type, which is less than the frame's when it had to shrink.
    float Size() const { return _size; }

    Box LineBounds(std::size_t line) const;
    Box Bounds() const;
    /// Where the line's baseline begins.
    Vec2 PenOf(std::size_t line) const;

    /// The part of a line between two carets, which may lie outside it.
    Box RangeBounds(std::size_t line, std::size_t from, std::size_t to) const;
    Box CaretBounds(std::size_t caret) const;
    std::size_t CaretNear(Vec2 point) const;

private:
    void Wrap();
    bool Fits() const;
    float RoomAcross() const;
    std::size_t RoomForLines() const;

    Paragraph _paragraph;
    TextFrame _frame;
    float _size;
};

}  // namespace velmora::inline engine
