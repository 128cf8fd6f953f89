#include <gtest/gtest.h>

#include "engine/base/OrderedMap.h"

namespace velmora {
namespace {

TEST(OrderedMap, KeepsInsertionOrderThroughChangesAndCopiesWhetherShortOrLong) {
    for (const std::string letters : {"zab", "zabcdefghijklmn"}) {
        OrderedMap<std::string, int> original;
        for (const char letter : letters) original[std::string(1, letter)] = 1;
        OrderedMap<std::string, int> table = original;
        original.Clear();

        table.Set("z", 2);
        EXPECT_TRUE(table.Remove("a"));
        EXPECT_FALSE(table.Contains("a"));
        table.Set("a", 3);

        std::string order;
        for (const auto& [key, value] : table) order += key;
        EXPECT_EQ(order, "z" + letters.substr(2) + "a");
        EXPECT_EQ(table.ValueOr("z") + table.ValueOr("a") + table.ValueOr("?", 10), 15);
    }
}

}  // namespace
}  // namespace velmora
