/*
 * Measures letters once and can then break them into lines repeatedly. The constructor stores each
 * glyph, advance and kerning, and Wrap derives positions and lines from these for any width.
 * Truncate replaces the letters themselves, so a later Wrap cannot bring back what it dropped, and
 * carets then count the shortened text. The caret functions rely on lines that follow one another
 * without gaps from letter zero.
 */
#include "engine/text/Paragraph.h"

#include "engine/render/Sprite.h"

namespace velmora::inline engine {
namespace {

constexpr char32_t ELLIPSIS = U'…';

bool IsBlank(char32_t character) {
    return character == U' ' || character == U'\n' || character == U'\t' || character == U'\r';
}

/// These scripts have no spaces, and break between any two characters.
bool IsIdeographic(char32_t character) {
    return character >= U'\u3040' && character <= U'\u9FFF';
}

}  // namespace

Paragraph::Paragraph(std::span<const Letter> letters, const Font& font) : _font(&font) {
    _letters.reserve(letters.size());
    Font::Glyph previous;
    for (const Letter& letter : letters) {
        SetLetter& set = _letters.emplace_back(Set(letter));
        const auto [face, character] = set.glyph;
        // Kerning is only asked for within one face, since a font knows nothing of another's
        // glyphs.
        if (face && face == previous.face) set.kerning = face->Kerning(previous.character, character);
        previous = set.glyph;
    }
    Wrap(UNLIMITED);
}

Paragraph::SetLetter Paragraph::Set(const Letter& letter) const {
    SetLetter set{letter};
    if (letter.picture) {
        const Vec2 size = letter.picture->Frame().Size();
        // The width keeps the sprite's proportions: a frame of 64 by 32 is 1.25 ems high and 2.5
        // wide.
        set.advance = PICTURE_HEIGHT * size.x / size.y;
    } else if (letter.character != U'\n') {
        set.glyph = _font->GlyphFor(letter.character);
        set.advance = set.glyph.face->Advance(set.glyph.character) + (letter.isBold ? 2 * BOLD_SPREAD : 0);
    }
    return set;
}

void Paragraph::Wrap(float width) {
    _splitsAWord = false;
    _lines.assign(1, FillLine(0, width));
    while (_lines.back().end < _letters.size()) _lines.push_back(FillLine(_lines.back().end, width));
    // A final line feed opens an empty line, where the caret after the last letter can stand.
    if (!_letters.empty() && _letters.back().character == U'\n') _lines.push_back({_letters.size(), _letters.size()});
}

Paragraph::Line Paragraph::FillLine(std::size_t begin, float width) {
    const auto lineUpTo = [&](std::size_t end) { return Line{begin, end, VisibleWidth(begin, end)}; };
    std::optional<std::size_t> lastBreak;
    float x = 0;
    for (std::size_t index = begin; index < _letters.size(); ++index) {
        SetLetter& letter = _letters[index];
        // The first letter drops its kerning, because its neighbour stands on the line before.
        letter.x = index == begin ? 0 : x + letter.kerning;
        x = letter.x + letter.advance;
        if (letter.character == U'\n') return lineUpTo(index + 1);
        // The first letter is accepted at any width, so each line takes at least one and Wrap
        // comes to an end. Blanks may hang over the edge.
        if (index == begin || IsBlank(letter.character)) continue;
        // This comes before the width test, so that the letter that overflows can itself begin the
        // next line.
        if (MayBreakBefore(index)) lastBreak = index;
        if (x <= width) continue;
        _splitsAWord |= !lastBreak;
        // With advances of 0.5, no kerning and a width of 2, "ab cd" overflows at "d" and breaks
        // before "c". The line keeps its space but has a width of 1, and the next call places "c"
        // anew.
        return lineUpTo(lastBreak.value_or(index));
    }
    return lineUpTo(_letters.size());
}

bool Paragraph::MayBreakBefore(std::size_t index) const {
    const char32_t before = _letters[index - 1].character;
    return IsBlank(before) || before == U'-' || IsIdeographic(_letters[index].character);
}

float Paragraph::VisibleWidth(std::size_t begin, std::size_t end) const {
    while (end > begin && IsBlank(_letters[end - 1].character)) --end;
    // This reads positions, so FillLine must have placed the letters up to `end` first.
    return end == begin ? 0 : _letters[end - 1].x + _letters[end - 1].advance;
}

// At least one line must be kept, since Width takes the maximum over the lines.
void Paragraph::Truncate(std::size_t lineCount, float width) {
    const bool dropsLines = _lines.size() > lineCount;
    if (dropsLines) _lines.resize(lineCount);
    std::vector<SetLetter> kept;
    for (Line& line : _lines) {
        // The last line kept gets an ellipsis even if it fits, to show that more followed.
        const bool isCut = line.width > width || (dropsLines && &line == &_lines.back());
        SetLetter ellipsis = Set({.character = ELLIPSIS});
        // Trailing blanks do not count, so the ellipsis follows the last visible letter directly.
        // It stays even if no letter fits beside it.
        while (isCut && line.end > line.begin && VisibleWidth(line.begin, line.end) + ellipsis.advance > width) {
            --line.end;
        }
        ellipsis.x = VisibleWidth(line.begin, line.end);

        const std::size_t begin = kept.size();
        // The line still holds indices into the old letters here, so it must be copied before it
        // is renumbered below.
        std::ranges::copy(LettersOf(line), std::back_inserter(kept));
        if (isCut) kept.push_back(ellipsis);
        line = {begin, kept.size(), ellipsis.x + (isCut ? ellipsis.advance : 0)};
    }
    _letters = std::move(kept);
}

std::span<const Paragraph::SetLetter> Paragraph::LettersOf(const Line& line) const {
    return std::span(_letters).subspan(line.begin, line.end - line.begin);
}

float Paragraph::Width() const {
    return std::ranges::max(_lines, {}, &Line::width).width;
}

std::size_t Paragraph::LineOfCaret(std::size_t caret) const {
    // This finds the first line that begins after the caret and steps back one. With lines
    // beginning at 0 and 5, caret 5 is on the second.
    return std::ranges::upper_bound(_lines, caret, {}, &Line::begin) - _lines.begin() - 1;
}

float Paragraph::CaretX(std::size_t caret, const Line& line) const {
    if (line.begin == line.end) return 0;
    if (caret < line.end) return _letters[std::max(caret, line.begin)].x;
    return _letters[line.end - 1].x + _letters[line.end - 1].advance;
}

std::size_t Paragraph::CaretNear(float x, std::size_t line) const {
    // The place after a line's last letter belongs to the next line.
    const std::size_t last = _lines[line].end - (line + 1 < _lines.size() ? 1 : 0);
    // The caret passes each letter whose middle lies left of `x`, so it lands at the nearer side
    // of a letter.
    std::size_t caret = _lines[line].begin;
    while (caret < last && x > _letters[caret].x + _letters[caret].advance / 2) ++caret;
    return caret;
}

}  // namespace velmora::inline engine
