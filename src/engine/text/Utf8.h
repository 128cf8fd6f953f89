#pragma once

#include <string>
#include <string_view>

namespace velmora::inline engine {

/// Every text in the game is UTF-8. Bytes that are not count as one replacement character each, and a character is
/// one code point. Case mapping is the same in every language.
class Utf8 {
public:
    static constexpr char32_t REPLACEMENT = U'\uFFFD';

    /// Removes the first character from a text that is not empty.
    static char32_t TakeFirst(std::string_view& text);
    static std::u32string Decode(std::string_view text);
    static std::string Encode(std::u32string_view characters);

    static bool IsValid(std::string_view text);
    static std::size_t Length(std::string_view text);
    /// The first characters, at most that many.
    static std::string_view Prefix(std::string_view text, std::size_t characters);
    /// Without the white space at either end.
    static std::string_view Trim(std::string_view text);

    static std::string Upper(std::string_view text);
    static std::string Lower(std::string_view text);

    static bool IsSpace(char32_t character);
    static bool IsControl(char32_t character);
    static bool IsLetterOrDigit(char32_t character);
};

}  // namespace velmora::inline engine
