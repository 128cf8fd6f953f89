/*
 * Pins down the text form of stored values, in writing and in reading. Floats are compared with
 * plain references built on std::to_chars and std::from_chars, over a wide sample of bit patterns
 * and over chosen hard cases near halves and powers of ten. Ints, bools, vectors, enumerations and
 * per-shift values are checked with small tables of text and result. Unreadable text gives a
 * fallback for ints and bools, and a ParseError for the other types tested with bad text.
 */
#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string_view>

#include <gmock/gmock.h>

#include "core/storage/SerializationHelper.h"
#include "map/shifts/ShiftableValue.h"

namespace velmora {
namespace {

using namespace SerializationHelper;

TEST(ValueText, OfAFloatHasSevenDigitsAndAnExponentOnlyAtTheExtremes) {
    // Seven digits turn 12345678 into 1.234568E+07. The exponent begins at 10000000, while 9999999
    // is still written out. Negative zero and NAN are both written as 0.
    const std::pair<float, const char*> cases[] = {
        {0.5f, "0.5"},           {3, "3"},
        {-2.25f, "-2.25"},       {-0.0f, "0"},
        {0.0001f, "0.0001"},     {0.00001f, "1E-05"},
        {1234567, "1234567"},    {12345678, "1.234568E+07"},
        {-9999999, "-9999999"},  {10000000, "1E+07"},
        {1 / 3.0f, "0.3333333"}, {NAN, "0"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(Serialize(value), text);
}

/// What a float's text has always been: seven digits in the general form, with a capital exponent.
std::string GeneralForm(float value) {
    // std::to_chars would write "-0", "nan" or "inf" for these, so they are handled before it.
    if (value == 0 || !std::isfinite(value)) return "0";
    std::array<char, 24> digits{};
    // The longest results, such as -1.234567e-38, have 13 characters, so the buffer cannot run out
    // and the error code needs no check.
    char* const end = std::to_chars(digits.begin(), digits.end(), value, std::chars_format::general, 7).ptr;
    std::replace(digits.begin(), end, 'e', 'E');
    return {digits.data(), end};
}

TEST(ValueText, OfAFloatIsTheGeneralFormWithSevenDigitsForEveryFloat) {
    // A spread of all floats, of both signs and every size.
    constexpr std::uint64_t STRIDE = 4'093;
    // The counter has 64 bits because a 32-bit one would wrap around before passing the limit and
    // the loop would never end. The stride leaves about a million samples.
    for (std::uint64_t bits = 0; bits <= std::numeric_limits<std::uint32_t>::max(); bits += STRIDE) {
        const auto value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        ASSERT_EQ(Serialize(value), GeneralForm(value)) << bits;
    }
    // Halves between seven digits round to the even one, and nines round up into the next power of ten.
    for (const float step : {0.5f, 0.25f, 0.125f}) {
        // Floats near a million lie 0.0625 apart, so each step is added exactly. 1000000.5, for
        // example, is a true half and goes to 1000000.
        for (float value = 1'000'000; value < 1'000'300; value += step) ASSERT_EQ(Serialize(value), GeneralForm(value));
    }
    for (const float value : {123456.75f, 0.099999994f, 0.99999994f, 9999999.5f, 0.00099999993f, 999999.94f, 1048576.5f,
                              1048577.5f, 0.00010000001f, 9.9999997e-05f}) {
        EXPECT_EQ(Serialize(value), GeneralForm(value)) << value;
        EXPECT_EQ(Serialize(-value), GeneralForm(-value)) << value;
    }
    // Every float near each power of ten where the written form changes its place.
    for (float power = 1e-5f; power < 1e8f; power *= 10) {
        float value = power;
        // Walks 2000 floats down first, so that the 4000 checked next lie on both sides of the
        // power.
        for (int below = 0; below < 2'000; ++below) value = std::nextafter(value, 0.0f);
        for (int step = 0; step < 4'000; ++step, value = std::nextafter(value, 1e9f)) {
            ASSERT_EQ(Serialize(value), GeneralForm(value)) << value;
        }
    }
}

/// What reading a float has always given: the nearest double to the decimal, then the nearest float to that.
float ReadTheLongWay(std::string_view text) {
    // Rounding twice, to double and then to float, can differ from reading a float directly, so
    // the detour must stay. Text that is no number leaves 0, as the result code is not looked at.
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return static_cast<float>(value);
}

TEST(ValueText, ReadsEveryFloatThatItWritesAndAnyPlainDecimalAsTheGeneralReaderDoes) {
    constexpr std::uint64_t STRIDE = 4'093;
    for (std::uint64_t bits = 0; bits <= std::numeric_limits<std::uint32_t>::max(); bits += STRIDE) {
        const std::string text = Serialize(std::bit_cast<float>(static_cast<std::uint32_t>(bits)));
        // Comparing bits tells -0 from 0, which == would treat as equal.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(Deserialize<float>(text)),
                  std::bit_cast<std::uint32_t>(ReadTheLongWay(text)))
            << text;
    }
    // Decimals of every length up to fifteen digits and beyond, the point anywhere, including halfway cases between
    // two floats, which only the exact value can tell apart.
    std::mt19937_64 random(7);
    for (int index = 0; index < 200'000; ++index) {
        // Lengths run from 1 to 17 digits, so some numbers have more digits than a double can hold
        // exactly.
        const int length = 1 + static_cast<int>(random() % 17);
        std::string text = random() % 2 == 0 ? "-" : "";
        for (int digit = 0; digit < length; ++digit) text += static_cast<char>('0' + random() % 10);
        // Three times in four a longer number gets a point, with a digit on either side of it:
        // -123 becomes -12.3 or -1.23.
        if (length > 1 && random() % 4 != 0) text.insert(text.size() - 1 - random() % (length - 1), ".");
        ASSERT_EQ(std::bit_cast<std::uint32_t>(Deserialize<float>(text)),
                  std::bit_cast<std::uint32_t>(ReadTheLongWay(text)))
            << text;
    }
    // 16777217 is 2^24 + 1, halfway between two neighbouring floats, and the number of 39 digits
    // is the largest finite float.
    for (const char* text : {"-0", "0.0000000", "16777217", "1.00000005960464477539", "0.30000001192092896",
                             "340282346638528859811704183484516925440", "999999999999999.9"}) {
        EXPECT_EQ(std::bit_cast<std::uint32_t>(Deserialize<float>(text)),
                  std::bit_cast<std::uint32_t>(ReadTheLongWay(text)))
            << text;
    }
}

TEST(ValueText, IsReadAsAFloatOnlyWhenItIsAFiniteDecimalNumber) {
    // Outer whitespace, a plus sign and a comma between thousands are accepted. A number too small
    // for a float becomes 0, whereas 1e39, too large for one, is an error.
    const std::pair<const char*, float> readable[] = {
        {" +1.5\r", 1.5f}, {"1,000.5", 1000.5f}, {"-1E-05", -1e-5f}, {".5", 0.5f}, {"1e-60", 0}};
    for (const auto& [text, value] : readable) EXPECT_EQ(Deserialize<float>(text), value) << text;
    for (const char* text : {"", "abc", "nan", "inf", "0x10", "1.5x", "1e39", "+-1", ",5", "1.0,5"}) {
        EXPECT_THROW(Deserialize<float>(text), ParseError) << text;
    }
}

TEST(ValueText, ThatIsNoIntReadsAsMinusOneOrFalse) {
    // 2147483648 is one more than an int can hold and gives -1 instead of wrapping. For a bool,
    // "2" counts as false just as words do.
    for (const char* text : {"", "abc", "1.5", "2147483648"}) EXPECT_EQ(Deserialize<int>(text), -1) << text;
    for (const char* text : {"True", "2", ""}) EXPECT_FALSE(Deserialize<bool>(text)) << text;
    EXPECT_TRUE(Deserialize<bool>(" 1 "));
}

TEST(ValueText, WithTooFewOrUnfittingComponentsIsAParseError) {
    // A surplus component of a single vector is dropped, but in a list of vectors four numbers do
    // not divide into threes and throw.
    EXPECT_EQ(Deserialize<Vec2>("1|2|3"), Vec2(1, 2));
    EXPECT_THAT(Deserialize<std::vector<Vec3>>(""), testing::IsEmpty());
    EXPECT_THROW(Deserialize<Vec2>("1"), ParseError);
    EXPECT_THROW(Deserialize<Vec2i>("1|2.5"), ParseError);
    EXPECT_THROW(Deserialize<Colour>("1|1|1"), ParseError);
    EXPECT_THROW(Deserialize<std::vector<Vec3>>("1|2|3|4"), ParseError);
    // An enumeration is stored as a byte, so 255 is the largest value.
    EXPECT_THROW(Deserialize<EShiftType>("256"), ParseError);
}

TEST(ValueText, OfAnEnumerationIsAByteWithAnOptionalSign) {
    // A minus sign is accepted in front of zero alone, and leading zeros do no harm.
    const std::pair<const char*, int> readable[] = {{"0", 0}, {"-0", 0}, {" +2 ", 2}, {"\t-00\r", 0}, {"255", 255}};
    for (const auto& [text, value] : readable) EXPECT_EQ(int{Deserialize<std::uint8_t>(text)}, value) << text;
    EXPECT_EQ(Deserialize<EShiftMode>("-0"), EShiftMode::Invalid);
    for (const char* text : {"", "-1", "256", "+-0", "--0", "- 0", "1.0", "0x1", "99999999999"}) {
        EXPECT_THROW(Deserialize<std::uint8_t>(text), ParseError) << text;
    }
}

TEST(ValueText, PerShiftIsWrittenBackInItsShortestCurrentForm) {
    // Entries of the form key@value@ keep their order, and equal values are not merged. An entry
    // under key 0 shrinks to the bare value when alone; beside another it comes last under key 1.
    // Empty text becomes -1, as for any int.
    const std::pair<const char*, const char*> cases[] = {
        {"5", "5"},
        {"1@5@2@7@", "1@5@2@7@"},
        {"2@7@1@5@", "2@7@1@5@"},
        {"1@5@2@5@", "1@5@2@5@"},
        {"1@5@2", "5"},
        {"0@5@", "5"},
        {"0@5@2@7@", "2@7@1@5@"},
        {"", "-1"},
    };
    for (const auto& [read, written] : cases) EXPECT_EQ(Serialize(Deserialize<ShiftableValue<int>>(read)), written);

    const char* colours = "1%1|0.5|0.5|1%2%0.2|0.2|0.2|1%";
    // The components of a colour are already split by |, so the entries are split by the separator
    // handed in, here %.
    EXPECT_EQ(ShiftableValue<Colour>::Deserialize(colours, CLASS_SEPARATOR).Serialize(CLASS_SEPARATOR), colours);
}

}  // namespace
}  // namespace velmora
