#pragma once

#include "engine/text/TextBlock.h"

namespace velmora::inline engine {

class DrawList;

/// Draws a block of text, so that each pixel of an upright glyph lands on one pixel of the screen.
class TextPainter {
public:
    /// Whether the text has the size that it had a frame ago. Glyphs are not made anew for each size of an animation.
    enum class EScale { Steady, Changing };

    /// `visible` is in screen pixels, and lines outside it are skipped.
    TextPainter(DrawList& list, const TextBlock& block, const Affine& toScreen, const Box& visible, EScale scale);

    /// The width is in the units of the block.
    void PaintOutline(float width, const Colour& colour) const;
    /// Letters with a colour of their own, and pictures, take only its alpha.
    void PaintLetters(const Colour& colour) const;

private:
    template <class Visitor>
    void ForEachLetter(Visitor visit) const;
    void PaintGlyph(const Paragraph::SetLetter& letter, Vec2 pen, float spread, const Colour& colour) const;
    void PaintPicture(const Paragraph::SetLetter& letter, Vec2 pen, float alpha) const;

    DrawList& _list;
    const TextBlock& _block;
    Affine _toScreen;
    Box _visible;
    float _pixelSize = 0;
    bool _isOnPixels = false;
};

}  // namespace velmora::inline engine
