/*
 * Runs the ordered set through inserts, erases, appends, clears and iteration, and checks that it
 * acts like a list without duplicates that remembers insertion order. The short cases use
 * hand-picked values. The two random ones apply the same steps to the set and to a plain vector,
 * compare return values on the way and the whole contents at the end. Their generators start from
 * fixed seeds, so a failing run can be repeated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/ecs/ordered_set.hpp"

namespace ecs_test {
namespace {

// A refused insert leaves the member where it was, while erasing and inserting again moves it to
// the end: 3, 1, 2 becomes 3, 2 and then 3, 2, 1.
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
        // Keeps the 50 multiples of 4 and erases the other 150, so gaps far outnumber members
        // before the next inserts arrive.
        if (i % 4 != 0) {
            set.erase(std::to_string(i));
        }
    }
    for (int i = 200; i < 210; ++i) {
        set.insert(std::to_string(i));  // triggers compaction
    }
    // Rebuilds the expected order by rule: the 50 survivors first, then the ten late values 200 to
    // 209, 60 in all.
    for (int i = 0; i < 210; ++i) {
        if (i % 4 == 0 || i >= 200) {
            expected.push_back(std::to_string(i));
        }
    }
    EXPECT_EQ(set.ToVector(), expected);
    for (const std::string& value : expected) {
        EXPECT_TRUE(set.contains(value));
    }
    // Erasing the first member after compaction checks that front moves on to the next survivor,
    // since "1" to "3" went earlier.
    set.erase("0");
    EXPECT_EQ(set.front(), "4");
}

// Random inserts and erases against a plain list: erase shifts later table entries back and
// compaction renumbers members in place, so every member must stay findable and in order.
TEST(OrderedSetTest, RandomInsertsAndErasesMatchAPlainList) {
    struct Case {
        unsigned seed;
        int values;  // drawn from [0, values)
        int steps;
    };
    // The narrow range of 40 makes repeated values frequent, the wide one lets the set grow large.
    // No range may exceed the 5000 elements of storage, because the drawn number is used as an
    // index into it.
    const Case cases[] = {{1, 40, 4000}, {2, 600, 20000}, {3, 5000, 30000}};
    std::vector<int> storage(5000);
    for (const Case& c : cases) {
        std::mt19937 random(c.seed);
        ecs::OrderedSet<int*> set;
        std::vector<int*> expected;
        for (int step = 0; step < c.steps; ++step) {
            int* value = &storage[random() % static_cast<unsigned>(c.values)];
            const auto at = std::find(expected.begin(), expected.end(), value);
            // Erase a bit more often than insert in bursts, so the set empties and refills.
            const bool erase = (step / 500) % 2 == 1 ? random() % 4 != 0 : random() % 3 == 0;
            if (erase) {
                // The list was searched before either side changed, so the iterator tells what the
                // set must answer. It has to be compared before the erase below, which invalidates
                // it.
                EXPECT_EQ(set.erase(value), at != expected.end());
                if (at != expected.end()) {
                    expected.erase(at);
                }
            } else {
                EXPECT_EQ(set.insert(value), at == expected.end());
                if (at == expected.end()) {
                    expected.push_back(value);
                }
            }
        }
        EXPECT_EQ(set.ToVector(), expected) << "seed " << c.seed;
        EXPECT_EQ(set.size(), expected.size());
        // Walks all of storage, not just the members, so values that were erased or never drawn
        // must be reported absent. With the range of 40, elements 40 to 4999 were never inserted.
        for (int& value : storage) {
            const bool member =
                std::find(expected.begin(), expected.end(), &value) != expected.end();
            ASSERT_EQ(set.contains(&value), member) << "seed " << c.seed;
        }
    }
}

// A collector's set is filled by appending what its owner knows is new; lookups, inserts and
// erases that come later still see every appended value, however many came since the table
// was last caught up, also across a clear.
TEST(OrderedSetTest, AppendedValuesAreFoundByLaterLookups) {
    std::vector<int> storage(3000);
    for (const unsigned seed : {1u, 2u, 3u}) {
        std::mt19937 random(seed);
        ecs::OrderedSet<int*, std::hash<int*>, true> set;
        std::vector<int*> expected;
        for (int step = 0; step < 20000; ++step) {
            // Clears at steps 6999 and 13999. The next would be step 20999, past the end, so about
            // 6000 steps refill the set before the final comparison.
            if (step % 7000 == 6999) {
                set.clear();
                expected.clear();
            }
            int* value = &storage[random() % storage.size()];
            const auto at = std::find(expected.begin(), expected.end(), value);
            const bool member = at != expected.end();
            // Erase, insert and lookup get one chance in eight each and appending the other five,
            // so several appends often pile up before an operation has to find them.
            switch (random() % 8) {
                case 0:
                    EXPECT_EQ(set.erase(value), member);
                    if (member) {
                        expected.erase(at);
                    }
                    break;
                case 1:
                    EXPECT_EQ(set.insert(value), !member);
                    if (!member) {
                        expected.push_back(value);
                    }
                    break;
                case 2:
                    ASSERT_EQ(set.contains(value), member) << "seed " << seed;
                    break;
                default:
                    // The check for an existing member is made here by the caller, as append_new
                    // is used for values already known to be new.
                    if (!member) {
                        set.append_new(value);
                        expected.push_back(value);
                    }
            }
        }
        EXPECT_EQ(set.ToVector(), expected) << "seed " << seed;
        EXPECT_EQ(set.size(), expected.size());
        for (int& value : storage) {
            const bool member =
                std::find(expected.begin(), expected.end(), &value) != expected.end();
            ASSERT_EQ(set.contains(&value), member) << "seed " << seed;
        }
    }
}

// Each turn erases the value being visited and the one after it, so the loop must step over a
// member that vanished ahead of it. Visiting 0 removes 0 and 1, the next visit is 2, and 20 of the
// 40 values are seen.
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
    // Null is turned down with the same false as a duplicate, and the later insert of a real
    // pointer is unaffected.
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
