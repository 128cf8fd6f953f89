#pragma once

#include <string>

namespace velmora::inline engine {

/// A text under edit, with a caret and a selection that reaches from an anchor to the caret. Both count characters.
class TextBuffer {
public:
    std::string Value() const;
    std::size_t Length() const { return _characters.size(); }
    /// Puts the caret at the end.
    void Assign(std::u32string characters);

    std::size_t Caret() const { return _caret; }
    std::size_t Anchor() const { return _anchor; }
    std::size_t SelectionBegin() const { return std::min(_caret, _anchor); }
    std::size_t SelectionEnd() const { return std::max(_caret, _anchor); }
    std::size_t SelectionLength() const { return SelectionEnd() - SelectionBegin(); }
    std::string Selected() const;

    void Select(std::size_t anchor, std::size_t caret);
    void SelectWordAt(std::size_t position);
    /// Puts the characters in place of the selection, and the caret after them.
    void Replace(std::u32string_view characters);

    std::size_t WordStartBefore(std::size_t position) const;
    std::size_t WordEndAfter(std::size_t position) const;

private:
    bool IsInWord(std::size_t index) const;

    std::u32string _characters;
    std::size_t _anchor = 0;
    std::size_t _caret = 0;
};

}  // namespace velmora::inline engine
