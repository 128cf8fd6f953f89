/*
 * Picks the face that draws a character, trying the faces in their listed order.
 */
#include "engine/text/Font.h"

#include "engine/text/Utf8.h"

namespace velmora::inline engine {

void Font::Describe(Fields<Font>& fields) {
    fields.Add("faces", &Font::_faces);
}

void Font::ReadFrom(const DataNode& node, const FieldTable& fields) {
    Asset::ReadFrom(node, fields);
    if (_faces.empty()) node.Fail("a font needs at least one face");
}

Font::Glyph Font::GlyphFor(char32_t character) const {
    if (Utf8::IsControl(character)) character = U' ';
    // All faces are tried for the character itself before any is asked for the replacement.
    for (const char32_t candidate : {character, Utf8::REPLACEMENT}) {
        for (const AssetRef<FontFace>& face : _faces) {
            if (face->Has(candidate)) return {face.Get(), candidate};
        }
    }
    // ReadFrom refuses an empty list, so there is a first face.
    return {_faces.front().Get(), U'?'};
}

}  // namespace velmora::inline engine
