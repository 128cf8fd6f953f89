/*
 * Edits a string of code points through one selection, whose ends are both kept within the text.
 * An edit is a Select followed by a Replace, and UTF-8 appears only on the way out.
 */
#include "engine/text/TextBuffer.h"

#include "engine/text/Utf8.h"

namespace velmora::inline engine {

std::string TextBuffer::Value() const {
    return Utf8::Encode(_characters);
}

void TextBuffer::Assign(std::u32string characters) {
    _characters = std::move(characters);
    _anchor = _caret = Length();
}

std::string TextBuffer::Selected() const {
    return Utf8::Encode(_characters.substr(SelectionBegin(), SelectionLength()));
}

void TextBuffer::Select(std::size_t anchor, std::size_t caret) {
    _anchor = std::min(anchor, Length());
    _caret = std::min(caret, Length());
}

void TextBuffer::SelectWordAt(std::size_t position) {
    // From an empty selection both ends grow outwards; with no word on either side it stays empty.
    Select(position, position);
    while (_anchor > 0 && IsInWord(_anchor - 1)) --_anchor;
    while (_caret < Length() && IsInWord(_caret)) ++_caret;
}

void TextBuffer::Replace(std::u32string_view characters) {
    _characters.replace(SelectionBegin(), SelectionLength(), characters);
    // SelectionBegin is read before either end is assigned, so it still means the replaced range.
    _anchor = _caret = SelectionBegin() + characters.size();
}

// Skips separators first, then the word: in "one, two", 5 leads to 0. The position must not exceed
// Length.
std::size_t TextBuffer::WordStartBefore(std::size_t position) const {
    while (position > 0 && !IsInWord(position - 1)) --position;
    while (position > 0 && IsInWord(position - 1)) --position;
    return position;
}

std::size_t TextBuffer::WordEndAfter(std::size_t position) const {
    while (position < Length() && !IsInWord(position)) ++position;
    while (position < Length() && IsInWord(position)) ++position;
    return position;
}

bool TextBuffer::IsInWord(std::size_t index) const {
    return Utf8::IsLetterOrDigit(_characters[index]);
}

}  // namespace velmora::inline engine
