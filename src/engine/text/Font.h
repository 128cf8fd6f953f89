#pragma once

#include <vector>

#include "engine/text/FontFace.h"

namespace velmora::inline engine {

/// A face, followed by those that stand in for the characters that it lacks.
class Font final : public Asset {
public:
    /// A character as one face draws it.
    struct Glyph {
        const FontFace* face = nullptr;
        char32_t character = 0;
    };

    static void Describe(Fields<Font>& fields);

    /// A character that no face has becomes the replacement character.
    Glyph GlyphFor(char32_t character) const;

private:
    void ReadFrom(const DataNode& node, const FieldTable& fields) override;

    std::vector<AssetRef<FontFace>> _faces;
};

}  // namespace velmora::inline engine
