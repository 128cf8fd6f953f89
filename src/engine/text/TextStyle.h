#pragma once

#include "engine/text/Font.h"

namespace velmora::inline engine {

/// One kind of text in the theme. Lengths are canvas units.
class TextStyle final : public Asset {
public:
    static void Describe(Fields<TextStyle>& fields);

    AssetRef<Font> font;
    float size = 28;
    /// From baseline to baseline, in ems.
    float lineHeight = 1.25f;
    Colour colour;
    /// For text that has to be read over anything.
    float outline = 0;
    Colour outlineColour;

private:
    /// Takes everything from another style, so it is written first.
    void Imitate(const AssetRef<TextStyle>& other);
};

}  // namespace velmora::inline engine
