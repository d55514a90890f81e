#include "platform/engine/address_set.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

TEST(AddressSetTest, HoldsWhatWasInsertedAcrossGrowth) {
    // Started small, so that the table grows several times while it is filled.
    std::vector<int> values(1000);
    AddressSet<int> set(2);
    for (std::size_t i = 0; i < values.size(); i += 2) {
        set.Insert(&values[i]);
    }
    set.Insert(&values[0]);  // again
    set.Insert(nullptr);
    EXPECT_EQ(set.size(), 500u);
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(set.Contains(&values[i]), i % 2 == 0) << i;
    }
    EXPECT_FALSE(set.Contains(nullptr));
}

TEST(AddressSetTest, EmptySetHoldsNothing) {
    int value = 0;
    const AddressSet<int> set;
    EXPECT_TRUE(set.empty());
    EXPECT_FALSE(set.Contains(&value));
}

}  // namespace
}  // namespace engine
