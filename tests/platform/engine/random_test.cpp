/*
 * Checks the random source through its public draws: equal seeds replay the same sequence, float
 * ranges can reach both bounds while integer ranges stop short of the upper one, and scripted
 * fractions stand in for drawn ones in the order given. Each test builds its own generators, so no
 * draw in one shifts the results of another.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/engine/random.hpp"

namespace engine {
namespace {

TEST(RandomTest, SameSeedGivesTheSameDraws) {
    Random a(42);
    Random b(7);
    // Reseeding must wipe out the start from 7. The loop then mixes three kinds of draw, so a kind
    // that left the two generators at different points would show in the next comparison.
    b.Seed(42);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
        ASSERT_EQ(a.Value(), b.Value());
        ASSERT_EQ(a.NextUInt(), b.NextUInt());
    }
    Random c(43);
    std::vector<int> fromA;
    std::vector<int> fromC;
    for (int i = 0; i < 10; ++i) {
        fromA.push_back(a.Range(0, 1000));
        fromC.push_back(c.Range(0, 1000));
    }
    EXPECT_NE(fromA, fromC);
}

TEST(RandomTest, FloatRangeReachesBothBoundsIntegerRangeNeverTheUpperOne) {
    Random random;
    // The draws below use up one fraction each. Over 2 to 4, 0.5 gives 3; over the integers 3 to
    // 6, 1.0 would land on 6 and has to come back as 5.
    random.Script({0.0f, 1.0f, 0.5f, 0.0f, 1.0f, 1.0f, 0.0f, 1.0f});
    EXPECT_EQ(random.Range(2.0f, 4.0f), 2.0f);
    EXPECT_EQ(random.Range(2.0f, 4.0f), 4.0f);
    EXPECT_EQ(random.Range(2.0f, 4.0f), 3.0f);
    EXPECT_EQ(random.Range(3, 6), 3);
    EXPECT_EQ(random.Range(3, 6), 5);
    EXPECT_EQ(random.Range(-5, -4), -5);
    EXPECT_EQ(random.Value(), 0.0f);
    EXPECT_EQ(random.Value(), 1.0f);
    EXPECT_EQ(random.scriptedLeft(), 0u);
    EXPECT_EQ(random.Range(5, 5), 5) << "an empty range gives its lower bound";
    EXPECT_THROW(random.Script({1.5f}), std::invalid_argument);
}

TEST(RandomTest, IntegerRangeCoversEveryValueBelowTheUpperBound) {
    Random random(1);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        const int value = random.Range(0, 3);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 3);
        seen.insert(value);
        const float fraction = random.Value();
        ASSERT_GE(fraction, 0.0f);
        ASSERT_LE(fraction, 1.0f);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    // With the largest int as the bound, a result rounded up in float arithmetic could hit the
    // bound itself.
    EXPECT_LT(random.Range(0, 2147483647), 2147483647);
}

}  // namespace
}  // namespace engine
