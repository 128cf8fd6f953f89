#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// Finds the words of "text/profanity.txt" in what players write, whatever their case, also when digits stand in for
/// letters. Only whole words count, so that innocent ones which contain them pass.
class ProfanityFilter {
public:
    static bool Contains(std::string_view text) { return !FindAll(text).empty(); }
    /// The flagged words, as they were written.
    static std::vector<std::string> FindAll(std::string_view text);
    /// Puts each flagged word between the two marks. The rest of the text is not escaped.
    static std::string Mark(std::string_view text, std::string_view prefix, std::string_view suffix);
    /// Replaces each letter of a flagged word with a "*".
    static std::string ReplaceAll(std::string_view text);
};

}  // namespace velmora
