// Tracking: the listener tasks (site, placement level, player rank), the counting tasks
// (currency, loot, fusing, serving, zones), and the progress rules at their edges.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gen/command.hpp"
#include "gen/game.hpp"
#include "gen/game_event.hpp"
#include "gen/placement.hpp"
#include "gen/player.hpp"
#include "model/contexts_extensions.hpp"
#include "progression/loot/bundle_loot.hpp"
#include "progression/loot_item.hpp"
#include "tests/progression/objectives_fixture.hpp"

namespace tavern::testing {
namespace {

// Drives tracked objectives through the running frame and checks their progress and completion
// after each change. A test creates the objective, runs its creation frame, then changes a rank,
// level, site, wallet, event or command and runs another frame, in which the task picks the change
// up. Rank tasks measure from the rank they started at to their target, while counting tasks add
// up what happened since they were created. The generator's list is empty, so no other objective
// takes part.
constexpr const char* kEntries = R"([
  {"type": "ObjectiveScriptableEntity", "id": "objective.plain_rank3", "fields": {"_id": "plain_rank3",
    "HasPlacementRankTask": true, "PlacementRankTaskTarget": "point.plain", "PlacementRankTaskTargetRank": 3}},
  {"type": "ObjectiveScriptableEntity", "id": "objective.second_rank2", "fields": {"_id": "second_rank2",
    "HasPlacementRankTask": true, "PlacementRankTaskTarget": "point.second", "PlacementRankTaskTargetRank": 2}},
  {"type": "ObjectiveScriptableEntity", "id": "objective.build_second", "fields": {"_id": "build_second",
    "HasBuildPlacementTask": true, "BuildPlacementTaskPoint": "point.second"}},
  {"type": "ObjectiveScriptableEntity", "id": "objective.rank6", "fields": {"_id": "rank6",
    "HasPlayerRankTask": true, "PlayerRankTaskTargetRank": 6}},
  {"type": "ObjectiveScriptableEntity", "id": "objective.rank5", "fields": {"_id": "rank5",
    "HasPlayerRankTask": true, "PlayerRankTaskTargetRank": 5}},
  {"type": "ObjectiveScriptableEntity", "id": "objective.gold250", "fields": {"_id": "gold250",
    "HasCollectCurrency": true, "CollectCurrencyAmount": 250, "CollectCurrencyCurrency": "item.gold"}},
  {"type": "ObjectiveScriptableEntity", "id": "objective.gold0", "fields": {"_id": "gold0",
    "HasCollectCurrency": true, "CollectCurrencyAmount": 0, "CollectCurrencyCurrency": "item.gold"}},
  {"type": "ObjectiveScriptableEntity", "id": "objective.fuse5", "fields": {"_id": "fuse5",
    "HasCollectCount": true, "CollectCountTarget": 5, "IsFuseItems": true}},
  {"type": "ObjectiveScriptableEntity", "id": "objective.serve0", "fields": {"_id": "serve0",
    "HasCollectCount": true, "CollectCountTarget": 0, "IsServeGuests": true}},
  {"type": "ObjectiveScriptableEntity", "id": "objective.zone2", "fields": {"_id": "zone2",
    "HasCollectCount": true, "CollectCountTarget": 2, "IsVisitZone": true}},
  {"type": "ObjectivesConfig", "id": "config.objectives", "fields": {}},
  {"type": "GenerateObjectivesSystem", "id": "system.generate", "fields": {"_objectives": []}},
  {"type": "InitComplexitySystem", "id": "system.complexity", "fields": {"_ranksStep": 0}}
])";

class TrackingTest : public ObjectivesTest {
protected:
    void SetUp() override { StartObjectives(kEntries); }

    // Adds an objective and runs its creation frame.
    ObjectiveEntity& Started(std::string_view id) {
        ObjectiveEntity& objective = Add(id);
        Frames(1);
        return objective;
    }
};

// The hall gains a rank at levels 10 and 20, so rank 3 begins at level 20 and progress from rank 1
// is level / 20: 5 gives 0.25 and 19 gives 0.95. Progress follows levels and not whole ranks, and
// level 19, one short of the target, must not complete the task.
TEST_F(TrackingTest, APlacementRankTaskFollowsTheLevelsFromItsStartRankToItsTarget) {
    PlacementEntity& hall = Build("placement.hall", "point.plain");
    ObjectiveEntity& objective = Started("objective.plain_rank3");
    EXPECT_EQ(objective.placementRankTask()->StartRank, 1);
    struct Step {
        int level;
        float progress;
        bool complete;
    };
    for (const Step& step : {Step{5, 0.25F, false}, Step{19, 0.95F, false}, Step{20, 1.0F, true}}) {
        SCOPED_TRACE(step.level);
        hall.ReplaceLevel(step.level);
        Frames(1);
        EXPECT_FLOAT_EQ(objective.progress()->Amount, step.progress);
        EXPECT_EQ(objective.isComplete(), step.complete);
    }
    EXPECT_FALSE(hall.hasPlacementLevelListener()) << "a completed task stops listening";
}

// Progress is the ranks gained over the ranks needed from the start: at rank 5 it is (5 - 4) / (6
// - 4) = 0.5. Counting from rank 1 would give a different share.
TEST_F(TrackingTest, APlayerRankTaskCountsFromTheRankItStartsAt) {
    player().ReplaceRank(4);
    // Lets the frame handle the change to rank 4 before the objective exists, so that it cannot
    // count as a step of the task.
    Frames(1);
    ObjectiveEntity& objective = Started("objective.rank6");
    EXPECT_EQ(objective.playerRankTask()->StartRank, 4);
    player().ReplaceRank(5);
    Frames(1);
    EXPECT_FLOAT_EQ(objective.progress()->Amount, 0.5F);
    EXPECT_FALSE(objective.isComplete());
    player().ReplaceRank(6);
    Frames(1);
    EXPECT_FLOAT_EQ(objective.progress()->Amount, 1.0F);
    EXPECT_TRUE(objective.isComplete());
}

// The start rank 6 is already past the target 5, so the span from start to target is -1 and the
// plain ratio has no meaning; completion has to report 1. Having met the goal is not enough by
// itself: the task acts on a change of rank.
TEST_F(TrackingTest, ARankGoalAlreadyMetCompletesAtTheNextChangeWithFullProgress) {
    player().ReplaceRank(6);
    Frames(1);
    ObjectiveEntity& objective = Started("objective.rank5");
    // Two quiet frames show that time alone does not complete it.
    Frames(2);
    EXPECT_FALSE(objective.isComplete());
    player().ReplaceRank(7);
    Frames(1);
    EXPECT_TRUE(objective.isComplete());
    EXPECT_FLOAT_EQ(objective.progress()->Amount, 1.0F);
}

// A load puts back the objective with the rank it started from and, in the same frame, the
// rank or level it is tracking as a change: that is no step, so a goal already met when the
// objective came still waits for a real one, as it does in the running game.
TEST_F(TrackingTest, ARestoredGoalAlreadyMetStillWaitsForTheNextChange) {
    PlacementEntity& hall = Build("placement.hall", "point.plain");
    hall.ReplaceLevel(30);
    player().ReplaceRank(6);
    Frames(1);
    // One restored task: restore puts back the saved start rank, and change(step) sets the tracked
    // rank or level to its present value plus step. A step of 0 is a replacement by the same
    // value, a step of 1 is a real change.
    struct Case {
        const char* id;
        std::function<void(ObjectiveEntity&)> restore;
        std::function<void(int)> change;
    };
    const Case cases[] = {
        {"objective.rank5",
         [](ObjectiveEntity& objective) { objective.ReplacePlayerRankTask(5, 6); },
         [this](int step) { player().ReplaceRank(6 + step); }},
        {"objective.plain_rank3",
         [](ObjectiveEntity& objective) {
             // The hall at level 30 has rank 4, so the start rank 4 lies past the target rank 3.
             // The target point is carried over from the component that Add made.
             objective.ReplacePlacementRankTask(objective.placementRankTask()->Target, 3, 4);
         },
         [&hall](int step) { hall.ReplaceLevel(30 + step); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ObjectiveEntity& objective = Add(c.id);
        c.restore(objective);
        // Progress is set along with the task, before the first frame, so that the objective
        // enters the loop as a load leaves it and not as a new one.
        objective.ReplaceProgress(0.0F);
        // This must come in the same frame as the restored objective; a frame in between would
        // test an ordinary change.
        c.change(0);
        Frames(2);
        EXPECT_FALSE(objective.isComplete());
        EXPECT_FLOAT_EQ(objective.progress()->Amount, 0.0F);
        c.change(1);
        Frames(1);
        EXPECT_TRUE(objective.isComplete());
    }
}

TEST_F(TrackingTest, TasksOnAnEmptySiteWaitForItsPlacementAndThenTrackIt) {
    // A site entity with no placement on it, so that both tasks have a place to watch but nothing
    // there to measure yet.
    GameEntity& site = Site("point.second");
    ObjectiveEntity& rank = Started("objective.second_rank2");
    ObjectiveEntity& build = Started("objective.build_second");
    EXPECT_FALSE(build.isComplete());
    PlacementEntity& hall = Build("placement.hall", "point.second");
    // The build task waits for this link between the site and the hall, and the rank task reads
    // its start rank from the hall.
    site.AddPlacement(&hall);
    Frames(1);
    EXPECT_TRUE(build.isComplete());
    EXPECT_FLOAT_EQ(build.progress()->Amount, 1.0F);
    EXPECT_EQ(rank.placementRankTask()->StartRank, 1);
    // Level 10 is where rank 2 begins, the target of the waiting rank task.
    hall.ReplaceLevel(10);
    Frames(1);
    EXPECT_TRUE(rank.isComplete());
    EXPECT_FLOAT_EQ(rank.progress()->Amount, 1.0F);

    // A site that already has its placement completes the build task at once.
    ObjectiveEntity& again = Started("objective.build_second");
    EXPECT_TRUE(again.isComplete());
}

// A gain must match both the owner and the currency: 500 gold for another player and 500 coins for
// this one leave the count at 0. After that 100 / 250 = 0.4 and 200 / 250 = 0.8, and the last 300
// would make 500 but the count stops at 250.
TEST_F(TrackingTest, CurrencyGainsCountForTheirOwnerAndCurrencyUpToTheAmount) {
    ObjectiveEntity& gold = Started("objective.gold250");
    PlayerEntity& other = *contexts.player().CreateEntity();
    // The other player gets a gold wallet of its own, so that the gain differs from a counted one
    // in its owner and not in having nowhere to go.
    InventoryEntity& otherWallet = *Core::Components::ContextsExtensions::CreateEntity(
        contexts.inventory(), other, item("item.gold"));
    otherWallet.ReplaceCurrency(CurrencyNumber(0));
    otherWallet.isPrimaryItem(true);
    GiveGain(other, "item.gold", 500);
    GiveGain(player(), "item.coins", 500);
    Frames(1);
    EXPECT_DOUBLE_EQ(gold.collectCurrency()->Current.Value(), 0.0);
    EXPECT_FLOAT_EQ(gold.progress()->Amount, 0.0F);

    GiveGain(player(), "item.gold", 100);
    Frames(1);
    EXPECT_DOUBLE_EQ(gold.collectCurrency()->Current.Value(), 100.0);
    EXPECT_FLOAT_EQ(gold.progress()->Amount, 0.4F);
    // Gains add up: the next is counted on top of the 100.
    GiveGain(player(), "item.gold", 100);
    Frames(1);
    EXPECT_DOUBLE_EQ(gold.collectCurrency()->Current.Value(), 200.0);
    EXPECT_FLOAT_EQ(gold.progress()->Amount, 0.8F);
    EXPECT_FALSE(gold.isComplete());
    GiveGain(player(), "item.gold", 300);
    Frames(1);
    EXPECT_DOUBLE_EQ(gold.collectCurrency()->Current.Value(), 250.0);
    EXPECT_FLOAT_EQ(gold.progress()->Amount, 1.0F);
    EXPECT_TRUE(gold.isComplete());
}

// With a target of 0 the plain ratio is 0 / 0, which is NaN in floating point and would compare
// false with any threshold. Both kinds of counting task have to give 1 here.
TEST_F(TrackingTest, AGoalAtOrBelowZeroReadsDoneNeverNaN) {
    ObjectiveEntity& gold = Started("objective.gold0");
    ObjectiveEntity& serve = Started("objective.serve0");
    GiveGain(player(), "item.gold", 5);
    // A successful give-order command is what the serving task counts. The test sets the success
    // flag itself, and the order needs no guest for this.
    CommandEntity& order = Command();
    order.AddGiveOrder(nullptr);
    order.isSuccess(true);
    Frames(1);
    for (ObjectiveEntity* objective : {&gold, &serve}) {
        EXPECT_FLOAT_EQ(objective->progress()->Amount, 1.0F);
        EXPECT_TRUE(objective->isComplete());
    }
}

// Both loots are default bundles, so the target list tells them apart by address. The template is
// built in code for that reason, and the loots and the template are locals that must outlive the
// frames using them.
TEST_F(TrackingTest, OnlyTheOutermostLootTakenCounts) {
    const BundleLoot bundle;
    const BundleLoot inner;
    ObjectiveScriptableEntity data;
    data.HasCollectCount = true;
    data.CollectCountTarget = 2;
    data.HasCollectTakeLoot = true;
    data.CollectTakeLootTargetLoot =
        std::make_shared<const std::vector<const LootItem*>>(std::vector<const LootItem*>{&inner});
    ObjectiveEntity& objective =
        Objectives::Systems::GenerateObjectivesSystem::Create(contexts, data, player());
    Frames(1);
    // Makes the event of one taken loot. The result component marks a take that really gave
    // something; without it the take must not count, even for a loot on the target list.
    auto take = [&](const LootItem& loot, bool granted) {
        GameEventEntity& event = *contexts.gameEvent().CreateEntity();
        event.AddTakeLoot(&loot, &player());
        if (granted) {
            event.AddTakeLootResult({});
        }
    };
    take(bundle, true);
    take(inner, false);
    Frames(1);
    EXPECT_EQ(objective.collectCount()->Current, 0) << "a bundle, and a take that gave nothing";
    // Now the target loot is the one taken and it has a result, so the count goes to 1 of 2. Each
    // later take adds one more.
    take(inner, true);
    Frames(1);
    EXPECT_EQ(objective.collectCount()->Current, 1);
    EXPECT_FLOAT_EQ(objective.progress()->Amount, 0.5F);
    EXPECT_FALSE(objective.isComplete());
    // Reaching the target exactly completes it.
    take(inner, true);
    Frames(1);
    EXPECT_EQ(objective.collectCount()->Current, 2);
    EXPECT_FLOAT_EQ(objective.progress()->Amount, 1.0F);
    EXPECT_TRUE(objective.isComplete());
}

// The expected counts run on from case to case: 4 of 4 cards is refused and adds 0, 3 of the same
// 4 adds 3, and the helmet adds 1 although 100 were asked for, which makes 4 of the 5 needed.
TEST_F(TrackingTest, AFuseTaskCountsTheCopiesReallyFused) {
    ObjectiveEntity& objective = Started("objective.fuse5");
    InventoryEntity& card = Card("item.card.cook", 4);
    InventoryEntity& helmet = *Core::Components::ContextsExtensions::CreateEntity(
        contexts.inventory(), player(), item("item.helmet"));
    helmet.AddLevel(1);
    helmet.AddRank(1);
    helmet.isEquipmentItem(true);
    struct Fuse {
        InventoryEntity* item;
        int count;
        int current;
    };
    // Fusing every copy of a card fails; equipment is one piece whatever the count says.
    for (const Fuse& fuse : {Fuse{&card, 4, 0}, Fuse{&card, 3, 3}, Fuse{&helmet, 100, 4}}) {
        SCOPED_TRACE(fuse.count);
        // One fuse to a frame, so that a wrong count points to its own case.
        Command().AddDestructItem(fuse.item, fuse.count);
        Frames(1);
        EXPECT_EQ(objective.collectCount()->Current, fuse.current);
    }
    EXPECT_FALSE(objective.isComplete());
}

// The flag carries whether the zone was won: false leaves the count at 0, true adds one, which is
// 1 / 2 = 0.5.
TEST_F(TrackingTest, AZoneEndedWithoutSuccessDoesNotCount) {
    ObjectiveEntity& objective = Started("objective.zone2");
    player().ReplaceEndPlayZone(false);
    Frames(1);
    EXPECT_EQ(objective.collectCount()->Current, 0);
    player().ReplaceEndPlayZone(true);
    Frames(1);
    EXPECT_EQ(objective.collectCount()->Current, 1);
    EXPECT_FLOAT_EQ(objective.progress()->Amount, 0.5F);
}

}  // namespace
}  // namespace tavern::testing
