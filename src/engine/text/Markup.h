#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace velmora::inline engine {

class Sprite;

/// A character, or a picture that stands in the line like one.
struct Letter {
    char32_t character = 0;
    bool isBold = false;
    std::optional<Colour> colour;
    const Sprite* picture = nullptr;
};

/// One letter for each character, whatever it is.
std::vector<Letter> PlainLetters(std::string_view text);

/// Follows `<b>`, `<color=red>` (a palette name or "#rrggbb"), their closing tags, and `<sprite name="undo">`, which
/// names a sprite of the sheet. Anything else, and a tag that names nothing, stays as it was written.
std::vector<Letter> MarkedUpLetters(std::string_view text, const Asset* sheet);

}  // namespace velmora::inline engine
