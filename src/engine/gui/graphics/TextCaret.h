#pragma once

#include "engine/gui/graphics/Graphic.h"

namespace velmora::inline engine {

class Text;

/// Draws a text field's blinking caret, or its selection, on the `Text` of its parent.
class TextCaret final : public Graphic {
public:
    static void Describe(Fields<TextCaret>& fields);

    /// The positions count characters. Blinking starts afresh, so that a moving caret is always seen.
    void Show(std::size_t anchor, std::size_t caret);
    void Hide() { _isShown = false; }

    Box DrawnBounds() const override;
    void Draw(DrawList& list, const Brush& brush) override;

private:
    const Text& Marked() const;
    void DrawCaret(DrawList& list, const Brush& brush) const;
    void DrawSelection(DrawList& list, const Brush& brush) const;

    Colour _selectionColour;
    float _width = 3;
    std::size_t _anchor = 0;
    std::size_t _caret = 0;
    double _shownAt = 0;
    bool _isShown = false;
};

}  // namespace velmora::inline engine
