#include <random>
#include <string>
#include <unordered_map>

#include <gtest/gtest.h>

#include "engine/base/FlatHashMap.h"

namespace velmora {
namespace {

// Cells in a small square collide often in the slots, so that erasing moves entries back across runs of several,
// and across the end of the array; the table is checked against a plain one after every step.
TEST(FlatHashMap, AgreesWithANodeTableThroughAddingErasingClearingAndGrowing) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coordinate(-12, 12);
    std::uniform_int_distribution<int> action(0, 9);
    FlatHashMap<Vec2i, int> table;
    std::unordered_map<Vec2i, int, Hash<Vec2i>> expected;
    for (int step = 0; step < 20'000; ++step) {
        const Vec2i cell{coordinate(random), coordinate(random)};
        switch (action(random)) {
            case 0:
            case 1:
            case 2: EXPECT_EQ(table.Erase(cell), expected.erase(cell) == 1); break;
            case 3:
                if (step % 500 == 3) {
                    table.Clear();
                    expected.clear();
                } else if (step % 500 == 103) {
                    table.Reserve(expected.size() + 300);
                }
                break;
            default: table[cell] = step; expected[cell] = step;
        }
        ASSERT_EQ(table.size(), expected.size()) << "at step " << step;
        const Vec2i probe{coordinate(random), coordinate(random)};
        const int* found = table.Find(probe);
        const auto wanted = expected.find(probe);
        ASSERT_EQ(found != nullptr, wanted != expected.end()) << "at step " << step;
        if (found) ASSERT_EQ(*found, wanted->second) << "at step " << step;
    }
    for (const auto& [cell, value] : expected) EXPECT_EQ(table[cell], value);
}

TEST(FlatHashMap, FindsTextsByViewsWithoutCopying) {
    FlatHashMap<std::string, int> table;
    for (int index = 0; index < 100; ++index) table.Insert("key" + std::to_string(index), index);
    const std::string_view key = "key42";
    ASSERT_TRUE(table.Contains(key));
    EXPECT_EQ(*table.Find(key), 42);
    EXPECT_FALSE(table.Contains(std::string_view("key100")));
    EXPECT_TRUE(table.Erase(key));
    EXPECT_FALSE(table.Erase(key));
    EXPECT_EQ(table.size(), 99u);
}

}  // namespace
}  // namespace velmora
