/*
 * Checks decoding, validation, case, cutting and trimming of UTF-8 text, with malformed bytes
 * tried both alone and inside longer runs.
 */
#include <gtest/gtest.h>

#include "engine/text/Utf8.h"

namespace velmora {

TEST(Utf8, EachMalformedByteReadsAsAReplacementCharacter) {
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"añ€😀", U"añ€😀"},
        {"a\xFFz", U"a\uFFFDz"},
        {"\xE2\x82", U"\uFFFD\uFFFD"},
        {"\xC0\xAF", U"\uFFFD\uFFFD"},
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& [bytes, characters] : cases) {
        SCOPED_TRACE(bytes);
        EXPECT_EQ(Utf8::Decode(bytes), characters);
        EXPECT_EQ(Utf8::Length(bytes), characters.size());
        // Text is valid exactly when decoding and encoding give the same bytes back: a replaced
        // byte returns as the three bytes of U+FFFD.
        EXPECT_EQ(Utf8::IsValid(bytes), Utf8::Encode(characters) == bytes);
        // Within long runs of plain text, which are looked at many bytes at a time, wherever the case falls.
        for (std::size_t before = 0; before <= 17; ++before) {
            // The padding adds 19 bytes in all, so only the place of the case shifts, not the
            // length.
            const std::string padded = std::string(before, 'x') + std::string(bytes) + std::string(19 - before, 'y');
            EXPECT_EQ(Utf8::IsValid(padded), Utf8::Encode(characters) == bytes) << before;
        }
    }
}

TEST(Utf8, CaseCuttingAndTrimmingGoByCharacters) {
    EXPECT_EQ(Utf8::Upper("niño ж 1"), "NIÑO Ж 1");
    EXPECT_EQ(Utf8::Lower("ÁRBOL Ж"), "árbol ж");
    EXPECT_EQ(Utf8::Prefix("ñandú", 2), "ña");
    EXPECT_EQ(Utf8::Prefix("ñ", 5), "ñ");
    EXPECT_EQ(Utf8::Trim("\u00A0 a ñ\t\n"), "a ñ");
    EXPECT_EQ(Utf8::Trim("  "), "");
}

}  // namespace velmora
