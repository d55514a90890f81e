// Generation: slots, the opening sequence, the tutorial's queue, the pool's pick and its
// rules, complication and the rank-scaled count target.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "gen/player.hpp"
#include "tests/progression/objectives_fixture.hpp"

namespace tavern::testing {
namespace {

// Opening [A, B] (A in group g, whatever its chance and rank), pool [C], every pick
// complicated; Q is for the queue.
std::string Entries(const std::string& poolChance = "1", int ranksStep = 0, int poolRank = 0,
                    bool poolInGroup = false) {
    // poolChance is a string so that it goes into the JSON exactly as written. objective.a has
    // chance 0 and required rank 99, so its appearance at a lower rank or a higher roll shows that
    // the opening sequence skips both rules. The text for poolInGroup brings its own comma, which
    // keeps the JSON valid with or without it.
    return R"([
  {"type": "ObjectiveGroup", "id": "objective.group.g", "fields": {"_id": "g"}},
  {"type": "ObjectiveScriptableEntity", "id": "objective.a", "fields": {"_id": "a",
    "_group": "objective.group.g", "_chance": 0, "_requireRank": 99,
    "HasCollectCount": true, "CollectCountTarget": 3, "IsServeGuests": true}},
  {"type": "ObjectiveScriptableEntity", "id": "objective.b", "fields": {"_id": "b",
    "HasCollectCount": true, "CollectCountTarget": 3, "IsServeGuests": true}},
  {"type": "ObjectiveScriptableEntity", "id": "objective.c", "fields": {"_id": "c",)" +
           std::string(poolInGroup ? R"( "_group": "objective.group.g",)" : "") + R"(
    "_chance": )" +
           poolChance + R"(, "_requireRank": )" + std::to_string(poolRank) +
           R"(, "_complexityIncreaseNum": 3,
    "HasCollectCount": true, "CollectCountTarget": 10, "IsServeGuests": true,
    "IsCollectCountComplexity": true}},
  {"type": "ObjectiveScriptableEntity", "id": "objective.q", "fields": {"_id": "q",
    "HasCollectCount": true, "CollectCountTarget": 1, "IsServeGuests": true}},
  {"type": "ObjectivesConfig", "id": "config.objectives", "fields": {
    "_firstObjectives": ["objective.a", "objective.b"]}},
  {"type": "GenerateObjectivesSystem", "id": "system.generate", "fields": {
    "_complicatedChance": 1, "_complicatedValue": 2, "_complicatedRewardValue": 3,
    "_objectives": ["objective.c"]}},
  {"type": "InitComplexitySystem", "id": "system.complexity", "fields": {"_ranksStep": )" +
           std::to_string(ranksStep) + R"(}}
])";
}

class GenerationTest : public ObjectivesTest {
protected:
    void Slots(int capacity) {
        player().ReplaceObjectivesCapacity(capacity);
        // The progress component is added only when missing, so a test can call Slots again to
        // change the capacity.
        if (!player().hasObjectivesProgress()) {
            player().AddObjectivesProgress({});
        }
    }
    std::optional<std::string> LastTask() {
        // Despite the key, the stored value is a template identifier, such as objective.c; nothing
        // stored gives an empty optional.
        return player().GetStorageValue("LastTaskIndex", std::optional<std::string>());
    }
    int Counter() {
        return player().hasObjectiveCounter() ? player().objectiveCounter()->Value : 0;
    }
};

TEST_F(GenerationTest, OpeningThenPoolOnePerFrameUntilTheSlotsAreFullAndNeverTheLastPickAgain) {
    StartObjectives(Entries());
    Slots(3);
    // Rolls of frames 1 and 2; frame 3 rolls, picks index 0, draws the complication.
    engine->random().Script({0.5F, 0.5F, 0.3F, 0.0F, 0.0F});
    Frames(1);
    ASSERT_EQ(Objectives().size(), 1U);
    Frames(2);
    const auto made = Objectives();
    ASSERT_EQ(made.size(), 3U);
    const char* expected[] = {"objective.a", "objective.b", "objective.c"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i]);
        EXPECT_EQ(made[i]->asset()->Value, &Template(expected[i]));
        EXPECT_EQ(made[i]->index()->Value, i);
        EXPECT_FLOAT_EQ(made[i]->progress()->Amount, 0.0F);
        EXPECT_FALSE(made[i]->isInit());
        // Only the pool's pick is complicated.
        EXPECT_EQ(made[i]->hasComplicate(), i == 2);
    }
    EXPECT_EQ(Counter(), 3);
    EXPECT_EQ(LastTask(), "objective.c");
    // Five values were scripted: one for each of the first two frames and three for the pool's
    // pick. A draw left out would leave one here.
    EXPECT_EQ(engine->random().scriptedLeft(), 0U);

    Frames(3);
    EXPECT_EQ(Objectives().size(), 3U);

    // Claiming this objective frees a slot, but the opening is over and the pool holds only
    // objective.c, which is ruled out as the last pick.
    ObjectiveEntity& c = *Find("objective.c");
    c.isComplete(true);
    Take(c);
    Frames(3);
    EXPECT_EQ(Find("objective.c"), nullptr);
    EXPECT_EQ(Objectives().size(), 2U) << "the only template left is the last pick";
    EXPECT_EQ(Counter(), 3);
}

TEST_F(GenerationTest, NothingIsMadeWithoutSlotsWhileLoadedOrWithoutCapacityAtAll) {
    StartObjectives(Entries());
    // A player that becomes local gets its state once: no slots.
    player().isLocal(false);
    // The frame in between lets the game see the player as not local, so that setting the flag
    // again counts as becoming local.
    Frames(1);
    player().isLocal(true);
    Frames(3);
    ASSERT_TRUE(player().hasObjectivesCapacity());
    EXPECT_EQ(player().objectivesCapacity()->Value, 0);
    EXPECT_TRUE(player().hasObjectivesProgress());
    EXPECT_TRUE(player().hasCustomObjectivesQueue());
    EXPECT_TRUE(Objectives().empty());

    Slots(2);
    player().isLoaded(true);
    Frames(1);
    EXPECT_TRUE(Objectives().empty()) << "the Loaded frame";
    player().isLoaded(false);
    // Loaded is cleared at the same time, so the missing capacity is the only thing left to stop
    // generation.
    player().RemoveObjectivesCapacity();
    Frames(2);
    EXPECT_TRUE(Objectives().empty()) << "a player without capacity";
    Slots(2);
    Frames(1);
    EXPECT_EQ(Objectives().size(), 1U);
}

TEST_F(GenerationTest,
       ABusyGroupHoldsTheOpeningEntryBackAndTheQueueWithItAndOnlyPicksAreComplicated) {
    StartObjectives(Entries());
    // Room for four, so full slots cannot be what holds generation back while one objective is in
    // play.
    Slots(4);
    player().ReplaceCustomObjectivesQueue({&Template("objective.q")});
    // An objective of group g, done but unclaimed, while the opening sequence is back at A.
    ObjectiveEntity& held = Add("objective.a");
    held.isComplete(true);
    Frames(1);
    // At 0 the opening points at objective.a again, whose group g is still busy with the held
    // objective.
    player().ReplaceObjectiveCounter(0);
    Frames(3);
    EXPECT_EQ(Objectives().size(), 1U);
    EXPECT_EQ(player().customObjectivesQueue()->Items.size(), 1U) << "the queue waits too";

    Take(held);
    // The take frame, then one objective per frame.
    Frames(5);
    const auto made = Objectives();
    ASSERT_EQ(made.size(), 4U);
    // Opening first, then the queue, then the pool: this fixes which source wins when several have
    // something to give.
    const char* expected[] = {"objective.a", "objective.b", "objective.q", "objective.c"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(expected[i]);
        EXPECT_EQ(made[i]->asset()->Value, &Template(expected[i]));
        EXPECT_EQ(made[i]->hasComplicate(), i == 3);
    }
    EXPECT_TRUE(player().customObjectivesQueue()->Items.empty());
    // Taken from _complicatedValue and _complicatedRewardValue; _complicatedChance is 1, so the
    // pick is complicated whatever the draw.
    EXPECT_FLOAT_EQ(made[3]->complicate()->Amount, 2.0F);
    EXPECT_FLOAT_EQ(made[3]->complicate()->RewardAmount, 3.0F);
}

TEST_F(GenerationTest, APoolEntryWaitsWhileAnObjectiveOfItsGroupIsInPlay) {
    StartObjectives(Entries("1", 0, 0, true));
    // One slot stays free beside the held objective, so only the group can block objective.c.
    Slots(2);
    // Done but unclaimed, of group g, with the opening sequence over.
    ObjectiveEntity& held = Add("objective.a");
    held.isComplete(true);
    Frames(1);
    // 2 is the length of _firstObjectives, so generation goes past the opening to the pool.
    player().ReplaceObjectiveCounter(2);
    Frames(3);
    EXPECT_EQ(Objectives().size(), 1U);
    Take(held);
    Frames(3);
    ASSERT_EQ(Objectives().size(), 1U);
    EXPECT_EQ(Objectives()[0]->asset()->Value, &Template("objective.c"));
}

struct ChanceCase {
    float roll;
    bool made;
};

class ChanceTest : public GenerationTest, public ::testing::WithParamInterface<ChanceCase> {};

// A roll passes when it is not above the chance: 0 against 0 passes, 0.01 against 0 does not.
TEST_P(ChanceTest, AChanceOfZeroPassesOnlyAtARollOfZero) {
    StartObjectives(Entries("0"));
    Slots(1);
    player().ReplaceObjectiveCounter(2);
    // The two zeros are for the pick's index and the complication, which matter only once the
    // chance has passed.
    engine->random().Script({GetParam().roll, 0.0F, 0.0F});
    Frames(1);
    EXPECT_EQ(Objectives().size(), GetParam().made ? 1U : 0U);
}

INSTANTIATE_TEST_SUITE_P(Rolls, ChanceTest,
                         ::testing::Values(ChanceCase{0.0F, true}, ChanceCase{0.01F, false}));

struct RequireRankCase {
    int rank;
    bool made;
};

class RequireRankTest : public GenerationTest,
                        public ::testing::WithParamInterface<RequireRankCase> {};

// The bound is inclusive: with _requireRank 5, rank 4 is refused and rank 5 is picked. The chance
// is 1 and the roll 0, so rank alone decides.
TEST_P(RequireRankTest, APoolEntryIsPickedFromItsRequiredRankOn) {
    StartObjectives(Entries("1", 0, 5));
    Slots(1);
    player().ReplaceObjectiveCounter(2);
    player().ReplaceRank(GetParam().rank);
    engine->random().Script({0.0F, 0.0F, 0.0F});
    Frames(1);
    EXPECT_EQ(Objectives().size(), GetParam().made ? 1U : 0U);
}

INSTANTIATE_TEST_SUITE_P(Ranks, RequireRankTest,
                         ::testing::Values(RequireRankCase{4, false}, RequireRankCase{5, true}));

struct RanksStepCase {
    int ranksStep;
    int target;
};

class RanksStepTest : public GenerationTest, public ::testing::WithParamInterface<RanksStepCase> {};

// At rank 12 a step of 5 fits twice, and each step adds _complexityIncreaseNum, 3, to the target
// of 10: 10 + 2 * 3 = 16. A step of 0 turns the growth off and leaves 10.
TEST_P(RanksStepTest, TheCountTargetGrowsPerWholeStepOfRanks) {
    StartObjectives(Entries("1", GetParam().ranksStep));
    Slots(1);
    player().ReplaceRank(12);
    player().ReplaceObjectiveCounter(2);
    // Coming from the queue, objective.c needs no scripted values and is not complicated, which
    // leaves the ranks as the influence on its target.
    player().ReplaceCustomObjectivesQueue({&Template("objective.c")});
    Frames(1);
    ASSERT_EQ(Objectives().size(), 1U);
    EXPECT_EQ(Objectives()[0]->collectCount()->Target, GetParam().target);
    EXPECT_EQ(Objectives()[0]->collectCount()->Current, 0);
}

INSTANTIATE_TEST_SUITE_P(Steps, RanksStepTest,
                         ::testing::Values(RanksStepCase{5, 16}, RanksStepCase{0, 10}));

}  // namespace
}  // namespace tavern::testing
