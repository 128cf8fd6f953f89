#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/text/Font.h"
#include "engine/text/Markup.h"

namespace velmora::inline engine {

/// Letters set in a font and broken into lines. Lengths are in ems, so it serves for every size.
class Paragraph {
public:
    static constexpr float UNLIMITED = std::numeric_limits<float>::infinity();
    /// A box that was made to measure must not turn out too small by a rounding error.
    static constexpr float TOLERANCE = 0.01f;
    static constexpr float PICTURE_HEIGHT = 1.25f;
    /// How much thicker a bold stroke is on each side.
    static constexpr float BOLD_SPREAD = 0.02f;

    struct SetLetter : Letter {
        Font::Glyph glyph;
        float advance = 0;
        /// Against the letter before it.
        float kerning = 0;
        /// From the start of its line.
        float x = 0;
    };

    /// The letters from `begin` up to `end`. The spaces and the line feed at its end belong to it but have no width.
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
    };

    Paragraph() = default;
    Paragraph(std::span<const Letter> letters, const Font& font);

    /// Breaks at line feeds and between words, and inside a word only when that is longer than a line.
    void Wrap(float width);
    /// Drops what lies beyond that many lines and that width, and puts an ellipsis where it did.
    void Truncate(std::size_t lineCount, float width);

    std::span<const SetLetter> LettersOf(const Line& line) const;
    /// There is always at least one.
    const std::vector<Line>& Lines() const { return _lines; }
    float Width() const;
    bool SplitsAWord() const { return _splitsAWord; }

    // A caret stands before the letter of its index, or after the last.
    std::size_t LineOfCaret(std::size_t caret) const;
    float CaretX(std::size_t caret, const Line& line) const;
    std::size_t CaretNear(float x, std::size_t line) const;

private:
    SetLetter Set(const Letter& letter) const;
    Line FillLine(std::size_t begin, float width);
    bool MayBreakBefore(std::size_t index) const;
    float VisibleWidth(std::size_t begin, std::size_t end) const;

    const Font* _font = nullptr;
    std::vector<SetLetter> _letters;
    std::vector<Line> _lines{Line()};
    bool _splitsAWord = false;
};

}  // namespace velmora::inline engine
