/*
 * Takes an ordered map through filling, copying, overwriting, removing and adding again, and
 * checks that iteration follows insertion order whatever room was reserved.
 */
#include <gtest/gtest.h>

#include "engine/base/OrderedMap.h"

namespace velmora {
namespace {

TEST(OrderedMap, KeepsInsertionOrderThroughChangesAndCopiesWhetherShortOrLongOrGivenRoom) {
    // Room is made before any entry, or halfway through, for fewer entries than it will hold or for many more.
    for (const auto& [letters, room] : {std::pair<std::string, std::size_t>{"zab", 0},
                                        {"zabcdefghijklmn", 0},
                                        {"zab", 100},
                                        {"zabcdefghijklmn", 9},
                                        {"zabcdefghijklmn", 1'000}}) {
        OrderedMap<std::string, int> original;
        for (std::size_t index = 0; index < letters.size(); ++index) {
            // Three letters get their room after one entry, fifteen after seven. A room of 0 is
            // then less than is already held and must lose nothing.
            if (index == letters.size() / 2) original.Reserve(room);
            original[letters.substr(index, 1)] = 1;
        }
        EXPECT_TRUE(original.Contains("b") && original.Contains(letters.substr(letters.size() - 1)));
        OrderedMap<std::string, int> table = original;
        original.Clear();
        if (room > 0) table.Reserve(room);

        table.Set("z", 2);
        EXPECT_TRUE(table.Remove("a"));
        EXPECT_FALSE(table.Contains("a"));
        // Overwriting "z" kept its place, but a key removed and set again goes to the end: "zab"
        // becomes "zba".
        table.Set("a", 3);

        std::string order;
        for (const auto& [key, value] : table) order += key;
        EXPECT_EQ(order, "z" + letters.substr(2) + "a");
        EXPECT_EQ(table.ValueOr("z") + table.ValueOr("a") + table.ValueOr("?", 10), 15);
    }
}

}  // namespace
}  // namespace velmora
