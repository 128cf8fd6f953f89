/*
 * Converts between UTF-8 and code points on top of utf8proc, and measures, cuts and maps text by
 * character. Decoding goes through TakeFirst, which consumes at least one byte each time, so loops
 * over malformed text still end. Encoding goes through Append, which puts a replacement where a
 * code point is invalid. IsValid reports bad bytes instead of replacing them.
 */
#include "engine/text/Utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include <utf8proc.h>

namespace velmora::inline engine {
namespace {

/// The length of the first character in bytes, or less than one when it is malformed.
utf8proc_ssize_t Peek(std::string_view text, utf8proc_int32_t& character) {
    return utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &character);
}

void Append(std::string& text, char32_t character) {
    const auto code = static_cast<utf8proc_int32_t>(character);
    // Surrogates such as 0xD800 and values above 0x10FFFF end up here. REPLACEMENT is itself
    // valid, so the call nests only once.
    if (!utf8proc_codepoint_valid(code)) return Append(text, Utf8::REPLACEMENT);
    std::array<utf8proc_uint8_t, 4> bytes{};
    text.append(bytes.begin(), bytes.begin() + utf8proc_encode_char(code, bytes.data()));
}

std::string Mapped(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    std::string mapped;
    mapped.reserve(text.size());
    while (!text.empty()) Append(mapped, map(static_cast<utf8proc_int32_t>(Utf8::TakeFirst(text))));
    return mapped;
}

// Relies on the order of utf8proc's enum, where related categories are neighbours.
bool IsIn(char32_t character, utf8proc_category_t first, utf8proc_category_t last) {
    const utf8proc_category_t category = utf8proc_category(static_cast<utf8proc_int32_t>(character));
    return category >= first && category <= last;
}

/// How many bytes it begins with that are below 0x80, looked at eight at a time: a map's text is a megabyte of them.
std::size_t AsciiPrefix(std::string_view text) {
    constexpr std::uint64_t HIGH_BITS = 0x8080'8080'8080'8080;
    std::size_t ascii = 0;
    for (std::uint64_t bytes = 0; ascii + sizeof bytes <= text.size(); ascii += sizeof bytes) {
        // Copied because the address need not be aligned. The mask is the same for each byte, so
        // byte order does not matter.
        std::memcpy(&bytes, text.data() + ascii, sizeof bytes);
        // The byte loop below then finds the exact place, at most seven steps on.
        if (bytes & HIGH_BITS) break;
    }
    while (ascii < text.size() && static_cast<unsigned char>(text[ascii]) < 0x80) ++ascii;
    return ascii;
}

}  // namespace

char32_t Utf8::TakeFirst(std::string_view& text) {
    utf8proc_int32_t character = 0;
    const utf8proc_ssize_t length = Peek(text, character);
    text.remove_prefix(length > 0 ? length : 1);
    return length > 0 ? character : REPLACEMENT;
}

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeFirst(text);
    return characters;
}

std::string Utf8::Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) Append(text, character);
    return text;
}

bool Utf8::IsValid(std::string_view text) {
    // Most text is plain ASCII, which is valid byte by byte.
    for (utf8proc_int32_t character = 0; !text.empty();) {
        text.remove_prefix(AsciiPrefix(text));
        // Peek returns 0 for an empty text, which the test below would take for malformed.
        if (text.empty()) return true;
        const utf8proc_ssize_t length = Peek(text, character);
        if (length <= 0) return false;
        text.remove_prefix(length);
    }
    return true;
}

std::size_t Utf8::Length(std::string_view text) {
    std::size_t length = 0;
    for (; !text.empty(); ++length) TakeFirst(text);
    return length;
}

std::string_view Utf8::Prefix(std::string_view text, std::size_t characters) {
    std::string_view rest = text;
    for (; characters > 0 && !rest.empty(); --characters) TakeFirst(rest);
    // What was consumed is the prefix, so no character is cut: two characters of "aéb" are 3
    // bytes.
    return text.substr(0, text.size() - rest.size());
}

std::string_view Utf8::Trim(std::string_view text) {
    std::string_view trimmed;
    while (!text.empty()) {
        const char* const start = trimmed.empty() ? text.data() : trimmed.data();
        // The view stretches to the end of each character that is not white space, so inner spaces
        // stay and trailing ones are left out: " a b " gives "a b".
        if (!IsSpace(TakeFirst(text))) trimmed = {start, text.data()};
    }
    return trimmed;
}

std::string Utf8::Upper(std::string_view text) {
    return Mapped(text, utf8proc_toupper);
}

std::string Utf8::Lower(std::string_view text) {
    return Mapped(text, utf8proc_tolower);
}

bool Utf8::IsSpace(char32_t character) {
    // Tab to carriage return are control characters by category, so they need a range of their
    // own.
    return (character >= U'\t' && character <= U'\r') || IsIn(character, UTF8PROC_CATEGORY_ZS, UTF8PROC_CATEGORY_ZP);
}

bool Utf8::IsControl(char32_t character) {
    return IsIn(character, UTF8PROC_CATEGORY_CC, UTF8PROC_CATEGORY_CC);
}

bool Utf8::IsLetterOrDigit(char32_t character) {
    // The range also takes in combining marks, so an accent stored apart does not split a word.
    // The underscore lies outside it.
    return IsIn(character, UTF8PROC_CATEGORY_LU, UTF8PROC_CATEGORY_ND);
}

}  // namespace velmora::inline engine
