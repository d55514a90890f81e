/*
 * Checks the revenue formula for workers against a table of levels, ranks and rarities, and then
 * that a missing core config is an error and that a unit's random generator is handed out by
 * reference.
 */
#include "tests/tavern/formulas/formula_fixture.hpp"

namespace tavern::testing {
namespace {

// V = 1, S = 10, E = 1.1: linear below the switch level, then times E for every level from
// S on.
struct WorkerCase {
    const char* label;
    int level;
    int rank;
    bool epic;  // rarity level 3
    double revenue;
};

void PrintTo(const WorkerCase& c, std::ostream* os) {
    *os << c.label;
}

class WorkerRevenueTest : public FormulaTest, public ::testing::WithParamInterface<WorkerCase> {};

TEST_P(WorkerRevenueTest, RevenueCurve) {
    const WorkerCase& c = GetParam();
    UnitEntity& unit = NewUnit(1, 1);
    // Rarity is a component that may be absent. Without it the rarity factor is 1, so level 5 at
    // rank 2 gives 5 x 2 = 10; with it the same case gives 5 x 3 x 2 = 30.
    if (c.epic) {
        unit.AddRarity(epic());
    }
    // The tolerance covers rounding, as powers of 1.1 have no exact binary form.
    EXPECT_NEAR(unit.GetRevenueByLevelRank(contexts(), c.level, c.rank).Value(), c.revenue, 1e-9);
}

// Level 9 is still linear and gives 9. Level 10 already takes one factor, 10 x 1.1 = 11, and level
// 12 takes three, 10 x 1.1 x 1.1 x 1.1 = 13.31.
INSTANTIATE_TEST_SUITE_P(
    Levels, WorkerRevenueTest,
    ::testing::Values(WorkerCase{"Level5", 5, 1, false, 5}, WorkerCase{"Level9", 9, 1, false, 9},
                      WorkerCase{"SwitchLevel", 10, 1, false, 11},
                      WorkerCase{"Level12", 12, 1, false, 13.31},
                      WorkerCase{"RankAloneWithoutRarity", 5, 2, false, 10},
                      WorkerCase{"RarityLevelTimesRank", 5, 2, true, 30},
                      WorkerCase{"RarityAndRankAtLevel12", 12, 2, true, 6 * 13.31}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(FormulaTest, WorkerRevenueNeedsTheCoreConfigHolder) {
    contexts().game().RemoveCoreConfig();
    EXPECT_THROW(NewUnit().GetRevenueByLevelRank(contexts(), 5, 1), ecs::EcsException);
}

TEST_F(FormulaTest, RandDrawsAdvanceTheUnitsOwnState) {
    UnitEntity& unit = NewUnit();
    unit.AddRandom(SeededRandom(7));
    SeededRandom& random = unit.Rand();
    EXPECT_EQ(&random, &unit.random()->Value);
    // Assigning through the reference must change the component itself. If Rand returned a copy,
    // draws would be lost and the unit would repeat its numbers.
    random = SeededRandom(9);
    EXPECT_EQ(unit.random()->Value.State(), 9u);
}

}  // namespace
}  // namespace tavern::testing
