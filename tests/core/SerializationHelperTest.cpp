#include <gmock/gmock.h>

#include "core/storage/SerializationHelper.h"
#include "map/shifts/ShiftableValue.h"

namespace velmora {
namespace {

using namespace SerializationHelper;

TEST(ValueText, OfAFloatHasSevenDigitsAndAnExponentOnlyAtTheExtremes) {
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

TEST(ValueText, IsReadAsAFloatOnlyWhenItIsAFiniteDecimalNumber) {
    const std::pair<const char*, float> readable[] = {
        {" +1.5\r", 1.5f}, {"1,000.5", 1000.5f}, {"-1E-05", -1e-5f}, {".5", 0.5f}, {"1e-60", 0}};
    for (const auto& [text, value] : readable) EXPECT_EQ(Deserialize<float>(text), value) << text;
    for (const char* text : {"", "abc", "nan", "inf", "0x10", "1.5x", "1e39", "+-1", ",5", "1.0,5"}) {
        EXPECT_THROW(Deserialize<float>(text), ParseError) << text;
    }
}

TEST(ValueText, ThatIsNoIntReadsAsMinusOneOrFalse) {
    for (const char* text : {"", "abc", "1.5", "2147483648"}) EXPECT_EQ(Deserialize<int>(text), -1) << text;
    for (const char* text : {"True", "2", ""}) EXPECT_FALSE(Deserialize<bool>(text)) << text;
    EXPECT_TRUE(Deserialize<bool>(" 1 "));
}

TEST(ValueText, WithTooFewOrUnfittingComponentsIsAParseError) {
    EXPECT_EQ(Deserialize<Vec2>("1|2|3"), Vec2(1, 2));
    EXPECT_THAT(Deserialize<std::vector<Vec3>>(""), testing::IsEmpty());
    EXPECT_THROW(Deserialize<Vec2>("1"), ParseError);
    EXPECT_THROW(Deserialize<Vec2i>("1|2.5"), ParseError);
    EXPECT_THROW(Deserialize<Colour>("1|1|1"), ParseError);
    EXPECT_THROW(Deserialize<std::vector<Vec3>>("1|2|3|4"), ParseError);
    EXPECT_THROW(Deserialize<EShiftType>("256"), ParseError);
}

TEST(ValueText, OfAnEnumerationIsAByteWithAnOptionalSign) {
    const std::pair<const char*, int> readable[] = {{"0", 0}, {"-0", 0}, {" +2 ", 2}, {"\t-00\r", 0}, {"255", 255}};
    for (const auto& [text, value] : readable) EXPECT_EQ(int{Deserialize<std::uint8_t>(text)}, value) << text;
    EXPECT_EQ(Deserialize<EShiftMode>("-0"), EShiftMode::Invalid);
    for (const char* text : {"", "-1", "256", "+-0", "--0", "- 0", "1.0", "0x1", "99999999999"}) {
        EXPECT_THROW(Deserialize<std::uint8_t>(text), ParseError) << text;
    }
}

TEST(ValueText, PerShiftIsWrittenBackInItsShortestCurrentForm) {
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
    EXPECT_EQ(ShiftableValue<Colour>::Deserialize(colours, CLASS_SEPARATOR).Serialize(CLASS_SEPARATOR), colours);
}

}  // namespace
}  // namespace velmora
