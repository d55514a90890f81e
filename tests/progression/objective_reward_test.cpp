// Taking a reward: what it pays, the group level it raises, the reviews, and that it pays once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gen/command.hpp"
#include "gen/inventory.hpp"
#include "gen/player.hpp"
#include "progression/objectives/give_rate_from_task_system.hpp"
#include "tests/progression/objectives_fixture.hpp"

namespace tavern::testing {
namespace {

// Completes objectives by hand, takes their rewards through commands in the running frame and
// compares the pay with the templates below. Done brings an objective to the completed state,
// TakeFrame queues the takes and measures them inside the same frame through lateProbe, and Level
// reads the group level off the player. The generator's list is empty, so the tests add the
// objectives themselves.
constexpr const char* kEntries = R"([
  {"type": "ObjectiveGroup", "id": "objective.group.g", "fields": {"_id": "g"}},
  {"type": "ObjectiveScriptableEntity", "id": "objective.grouped", "fields": {"_id": "grouped",
    "_group": "objective.group.g", "HasCollectCount": true, "CollectCountTarget": 1,
    "IsServeGuests": true,
    "HasReward": true, "RewardItem": "item.card.maid", "RewardCount": 2,
    "HasCurrencyReward": true, "CurrencyRewardItem": "item.gems", "CurrencyRewardAmount": 7}},
  {"type": "ObjectiveScriptableEntity", "id": "objective.loose", "fields": {"_id": "loose",
    "HasCollectCount": true, "CollectCountTarget": 1, "IsServeGuests": true}},
  {"type": "ObjectivesConfig", "id": "config.objectives", "fields": {}},
  {"type": "GenerateObjectivesSystem", "id": "system.generate", "fields": {"_objectives": []}},
  {"type": "InitComplexitySystem", "id": "system.complexity", "fields": {"_ranksStep": 0}}
])";

class RewardTest : public ObjectivesTest {
protected:
    void SetUp() override {
        StartObjectives(kEntries);
        player().AddObjectivesProgress({});
    }

    // The frame comes first, so that the objective is set up before the flag is put on it. No
    // guest is served in these tests, so the count stays at 0 of 1 and the flag alone makes the
    // objective takeable.
    ObjectiveEntity& Done(std::string_view id) {
        ObjectiveEntity& objective = Add(id);
        Frames(1);
        objective.isComplete(true);
        return objective;
    }

    // What one frame of takes pays: reviews and successes counted inside the frame.
    struct Paid {
        double reviews = 0;
        double gems = 0;
        int cards = 0;
        int successes = 0;
    };
    Paid TakeFrame(const std::vector<ObjectiveEntity*>& takes) {
        // Only this frame's gains count.
        for (InventoryEntity* item : contexts.inventory().GetEntities()) {
            item->isGive(false);
        }
        std::vector<CommandEntity*> commands;
        for (ObjectiveEntity* objective : takes) {
            CommandEntity& command = Command();
            command.AddTakeObjectiveReward(objective);
            commands.push_back(&command);
        }
        Paid paid;
        // The counts are read in the Late layer because the frame's cleanup follows it. The lambda
        // refers to locals of this call, so it must be reset before returning, or a later frame
        // would write to a dead Paid.
        lateProbe.action = [&] {
            paid.reviews = Gained("item.reviews");
            paid.gems = Gained("item.gems");
            for (InventoryEntity* item : contexts.inventory().GetEntities()) {
                // The loop variable hides the fixture's item(), hence this->.
                if (item->isGive() && item->asset()->Value == &this->item("item.card.maid")) {
                    paid.cards += item->count()->Value;
                }
            }
            for (CommandEntity* command : commands) {
                paid.successes += command->isSuccess() ? 1 : 0;
            }
        };
        Frames(1);
        lateProbe.action = nullptr;
        return paid;
    }
    int Level(std::string_view group) { return player().GetObjectiveGroupLevel(&Group(group)); }
};

// A take pays 10 reviews times the level before it and then adds 1 to the level: from level 1 it
// pays 10 and leaves 2, from level 2 it pays 20 and leaves 3.
TEST_F(RewardTest, EachTakeOfAGroupRaisesItsLevelAndPaysReviewsForTheLevelBefore) {
    EXPECT_DOUBLE_EQ(Objectives::Systems::GiveRateFromTaskSystem::ValueFromRank(3), 30.0);
    ObjectiveEntity& first = Done("objective.grouped");
    Paid paid = TakeFrame({&first});
    EXPECT_EQ(paid.successes, 1);
    EXPECT_EQ(Level("objective.group.g"), 2);
    EXPECT_DOUBLE_EQ(paid.reviews, 10.0);
    EXPECT_DOUBLE_EQ(paid.gems, 7.0);
    EXPECT_EQ(paid.cards, 2);
    EXPECT_EQ(Find("objective.grouped"), nullptr) << "destroyed at the end of the frame";

    ObjectiveEntity& second = Done("objective.grouped");
    paid = TakeFrame({&second});
    EXPECT_EQ(Level("objective.group.g"), 3);
    EXPECT_DOUBLE_EQ(paid.reviews, 20.0);

    // Without a group the take pays 10, as a group at level 1 would, and the level of g stays at
    // 3.
    ObjectiveEntity& loose = Done("objective.loose");
    paid = TakeFrame({&loose});
    EXPECT_DOUBLE_EQ(paid.reviews, 10.0);
    EXPECT_EQ(Level("objective.group.g"), 3);
}

// Both commands are queued before the frame and name the same objective, so one of them must fail.
// A second payment would show as 14 gems and 4 cards.
TEST_F(RewardTest, TwoTakesInOneFramePayOnce) {
    ObjectiveEntity& objective = Done("objective.grouped");
    const Paid paid = TakeFrame({&objective, &objective});
    EXPECT_EQ(paid.successes, 1);
    EXPECT_DOUBLE_EQ(paid.reviews, 10.0);
    EXPECT_DOUBLE_EQ(paid.gems, 7.0);
    EXPECT_EQ(paid.cards, 2);
    EXPECT_EQ(Level("objective.group.g"), 2);
}

TEST_F(RewardTest, AnOpenObjectivePaysNothing) {
    // Add leaves the objective open, so the take has to fail and the objective has to outlive the
    // frame.
    ObjectiveEntity& objective = Add("objective.grouped");
    Frames(1);
    const Paid paid = TakeFrame({&objective});
    EXPECT_EQ(paid.successes, 0);
    EXPECT_DOUBLE_EQ(paid.reviews, 0.0);
    EXPECT_NE(Find("objective.grouped"), nullptr);
}

}  // namespace
}  // namespace tavern::testing
