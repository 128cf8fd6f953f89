/*
 * Checks rounded division, parity, centres and reflection on small numbers, including the values
 * where rounding, sign or an empty input decides the result.
 */
#include <gmock/gmock.h>

#include "core/util/MathUtility.h"

namespace velmora {
namespace {

using namespace MathUtility;

TEST(RoundedDivision, RoundsHalvesToTheEvenNeighbourAndTheRestAsAsked) {
    struct Case {
        float numerator;
        ERoundMode mode;
        int quotient;
    };
    // Each numerator is divided by 2: 5 gives 2.5 and goes to the even 2, while 7 gives 3.5 and
    // goes to the even 4. A mode outside the enumeration gives 0.
    const Case cases[] = {
        {5, ERoundMode::Nearest, 2}, {7, ERoundMode::Nearest, 4}, {-5, ERoundMode::Nearest, -2},
        {5, ERoundMode::Ceil, 3},    {5, ERoundMode::Floor, 2},   {-5, ERoundMode::Floor, -3},
        {-5, ERoundMode::Ceil, -2},  {6, ERoundMode::Nearest, 3}, {5, static_cast<ERoundMode>(7), 0},
    };
    for (const auto& [numerator, mode, quotient] : cases) {
        SCOPED_TRACE(fmt::format("{} / 2 in mode {}", numerator, static_cast<int>(mode)));
        EXPECT_EQ(RoundedDivisionInt(numerator, 2, mode), quotient);
        EXPECT_EQ(RoundedDivision(numerator, 2, mode), static_cast<float>(quotient));
    }
}

TEST(RoundedDivision, OfAPositionFromAnotherPlayersMapStaysAnInt) {
    // 1e30 is far beyond an int, where a plain cast is undefined; the result stops at a bound
    // instead, and NAN becomes 0.
    EXPECT_EQ(RoundedDivisionInt(1e30f, 1, ERoundMode::Nearest), 1000000000);
    EXPECT_EQ(RoundedDivisionInt(NAN, 1, ERoundMode::Nearest), 0);
}

TEST(Parity, OfNegativeOddNumbersIsNeitherOddNorEven) {
    EXPECT_FALSE(IsOdd(-3));
    EXPECT_FALSE(IsEven(-3));
    EXPECT_TRUE(IsEven(-4));
    EXPECT_TRUE(IsOdd(3));
}

TEST(Centre, OfNothingIsZeroAndOfPointsIsTheirMeanOrTheMiddleOfTheirBox) {
    EXPECT_EQ(GetCenterFromPointsAveraged({}), Vec2(0));
    EXPECT_EQ(GetCenterFromValuesMinMax({}), 0);
    // The mean is (0 + 1 + 5) / 3 = 2 by 3 / 3 = 1, while the box from (0, 0) to (5, 3) has its
    // middle at (2.5, 1.5).
    const Vec2 points[] = {{0, 0}, {1, 0}, {5, 3}};
    EXPECT_EQ(GetCenterFromPointsAveraged(points), Vec2(2, 1));
    EXPECT_EQ(GetCenterFromPointsMinMax(points), Vec2(2.5f, 1.5f));
    // The pivot comes first: 2 * 2 - 5 = -1.
    EXPECT_EQ(ReflectValueAcrossPivot(2, 5), -1);
}

}  // namespace
}  // namespace velmora
