#pragma once

#include <string>
#include <string_view>

namespace velmora {

/// The catalogue's filter is a plain text of words in the player's language.
namespace FilterText {

inline bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

/// Replaces every occurrence of a piece that is not empty.
std::string Replace(std::string text, std::string_view piece, std::string_view replacement);
/// The word by which a tag is shown. Empty for an unknown tag.
std::string FirstWordOf(std::string_view humanName);
/// Whether the tags have been loaded. It warns if they have not.
bool CanFilter();

}  // namespace FilterText

}  // namespace velmora
