#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ecs/ordered_set.hpp"

namespace ecs_test {
namespace {

TEST(OrderedSetTest, KeepsInsertionOrderThroughErasesAndReinserts) {
    ecs::OrderedSet<int> set{3, 1, 2};
    EXPECT_FALSE(set.insert(1));
    EXPECT_TRUE(set.erase(1));
    EXPECT_FALSE(set.erase(1));
    EXPECT_TRUE(set.insert(1));
    EXPECT_EQ(set.ToVector(), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(set.front(), 3);
    EXPECT_TRUE(set.contains(2));
    EXPECT_EQ(set.size(), 3u);
}

TEST(OrderedSetTest, CompactionKeepsOrderAndMembership) {
    ecs::OrderedSet<std::string> set;
    std::vector<std::string> expected;
    for (int i = 0; i < 200; ++i) {
        set.insert(std::to_string(i));
    }
    for (int i = 0; i < 200; ++i) {
        if (i % 4 != 0) {
            set.erase(std::to_string(i));
        }
    }
    for (int i = 200; i < 210; ++i) {
        set.insert(std::to_string(i));  // triggers compaction
    }
    for (int i = 0; i < 210; ++i) {
        if (i % 4 == 0 || i >= 200) {
            expected.push_back(std::to_string(i));
        }
    }
    EXPECT_EQ(set.ToVector(), expected);
    for (const std::string& value : expected) {
        EXPECT_TRUE(set.contains(value));
    }
    set.erase("0");
    EXPECT_EQ(set.front(), "4");
}

TEST(OrderedSetTest, ErasingWhileIteratingIsSafe) {
    ecs::OrderedSet<int> set;
    for (int i = 0; i < 40; ++i) {
        set.insert(i);
    }
    std::vector<int> seen;
    for (int value : set) {
        seen.push_back(value);
        set.erase(value);
        set.erase(value + 1);
    }
    EXPECT_EQ(seen.size(), 20u);
    EXPECT_TRUE(set.empty());
    EXPECT_EQ(set.begin(), set.end());
}

TEST(OrderedSetTest, PointerSetsNeverHoldNull) {
    int a = 0;
    ecs::OrderedSet<int*> set;
    EXPECT_FALSE(set.insert(nullptr));
    EXPECT_TRUE(set.insert(&a));
    EXPECT_FALSE(set.contains(nullptr));
    EXPECT_EQ(set.ToVector(), (std::vector<int*>{&a}));
}

TEST(OrderedSetTest, EqualityComparesMembersInOrder) {
    EXPECT_EQ((ecs::OrderedSet<int>{1, 2}), (ecs::OrderedSet<int>{1, 2}));
    EXPECT_NE((ecs::OrderedSet<int>{1, 2}), (ecs::OrderedSet<int>{2, 1}));
}

}  // namespace
}  // namespace ecs_test
