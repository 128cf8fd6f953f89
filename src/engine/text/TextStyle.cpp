/*
 * Names the fields a text style is read from, and lets one style start as a copy of another.
 */
#include "engine/text/TextStyle.h"

namespace velmora::inline engine {

void TextStyle::Describe(Fields<TextStyle>& fields) {
    fields.Add("like", &TextStyle::Imitate)
        .Add("font", &TextStyle::font)
        .Add("size", &TextStyle::size)
        .Add("lineHeight", &TextStyle::lineHeight)
        .Add("colour", &TextStyle::colour)
        .Add("outline", &TextStyle::outline)
        .Add("outlineColour", &TextStyle::outlineColour);
}

// A field added to the class must be copied here as well, or a style with "like" would not take it
// over.
void TextStyle::Imitate(const AssetRef<TextStyle>& other) {
    font = other->font;
    size = other->size;
    lineHeight = other->lineHeight;
    colour = other->colour;
    outline = other->outline;
    outlineColour = other->outlineColour;
}

}  // namespace velmora::inline engine
