/*
 * Checks the plain level arithmetic with numbers alone, without assets or entities. RankOfLevel
 * and LevelWithinRank split a level into a rank and a remainder, RevenueOfLevel prices a level at
 * a given rank, and LevelCap bounds the level. Several cases use zero or negative levels per rank,
 * where there is nothing to divide by.
 */
#include <gtest/gtest.h>

#include <limits>

#include "tavern/formulas/level_rules.hpp"

namespace tavern::testing {
namespace {

using namespace Core::Formulas;

struct RankCase {
    int level;
    int levelsPerRank;
    int rank;
    int withinRank;
};

void PrintTo(const RankCase& c, std::ostream* os) {
    *os << "level " << c.level << " of " << c.levelsPerRank << " per rank";
}

class RankOfLevelTest : public ::testing::TestWithParam<RankCase> {};

TEST_P(RankOfLevelTest, RankAndLevelWithinRank) {
    const RankCase& c = GetParam();
    EXPECT_EQ(RankOfLevel(c.level, c.levelsPerRank), c.rank);
    EXPECT_EQ(LevelWithinRank(c.level, c.levelsPerRank), c.withinRank);
}

// Rank is level / 10 + 1 and the rest is level % 10. Level 10 therefore already opens rank 2 with
// remainder 0, and level 15 gives rank 2 and 5.
INSTANTIATE_TEST_SUITE_P(Levels, RankOfLevelTest,
                         ::testing::Values(RankCase{1, 10, 1, 1}, RankCase{9, 10, 1, 9},
                                           RankCase{10, 10, 2, 0}, RankCase{15, 10, 2, 5},
                                           RankCase{20, 10, 3, 0},
                                           // No levels per rank: rank 1 throughout.
                                           RankCase{0, 0, 1, 0}, RankCase{7, 0, 1, 7},
                                           RankCase{1000, 0, 1, 1000}, RankCase{15, -10, 1, 15}));

struct RevenueCase {
    int level;
    int rank;
    double revenue;
};

void PrintTo(const RevenueCase& c, std::ostream* os) {
    *os << "level " << c.level << " rank " << c.rank;
}

class StoredBaseRevenueTest : public ::testing::TestWithParam<RevenueCase> {};

// B = 5, L = 10: the revenue rises by B per level and each rank adds a doubling block.
TEST_P(StoredBaseRevenueTest, ByLevelAndRank) {
    // Each new rank doubles the revenue reached at its first level. Level 10 would give 50 and
    // becomes 100; ten more levels of 5 make 150, which becomes 300 at level 20.
    const RevenueCase& c = GetParam();
    EXPECT_DOUBLE_EQ(RevenueOfLevel(5, 10, c.level, c.rank).Value(), c.revenue);
}

INSTANTIATE_TEST_SUITE_P(Levels, StoredBaseRevenueTest,
                         ::testing::Values(RevenueCase{1, 1, 5}, RevenueCase{9, 1, 45},
                                           RevenueCase{10, 2, 100}, RevenueCase{15, 2, 125},
                                           RevenueCase{20, 3, 300}));

TEST(LevelRulesTest, WithoutLevelsPerRankTheRevenueIsTheUnitPerLevel) {
    // Zero and a negative number must behave alike: rank stays 1 and no division takes place, so
    // level 30 gives 5 x 30 = 150.
    for (int levelsPerRank : {0, -3}) {
        for (int level : {1, 4, 30}) {
            EXPECT_DOUBLE_EQ(
                RevenueOfLevel(5, levelsPerRank, level, RankOfLevel(level, levelsPerRank)).Value(),
                5.0 * level);
        }
        // A saved rank above 1 adds no block either.
        EXPECT_DOUBLE_EQ(RevenueOfLevel(5, levelsPerRank, 4, 3).Value(), 20);
    }
}

TEST(LevelRulesTest, LevelCapIsHeldToTheIntegerRange) {
    EXPECT_EQ(LevelCap(10, 3), 30);
    EXPECT_EQ(LevelCap(0, 3), 0);
    EXPECT_EQ(LevelCap(-2, 3), 0);
    // The product is 10,000,000,000, beyond a 32-bit integer, so it has to be formed in a wider
    // type or checked before it is narrowed.
    EXPECT_EQ(LevelCap(100000, 100000), std::numeric_limits<std::int32_t>::max());
}

}  // namespace
}  // namespace tavern::testing
