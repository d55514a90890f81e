// Workers running the tavern's graphs in the whole game loop: waiters find, take and serve
// orders and collect revenue, a cook makes items and carries them to storage, and both earn
// their work rewards.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "tests/tavern/tasks/game_world_fixture.hpp"
#include "tests/tavern/tasks/tavern_graphs_content.hpp"

namespace tavern::testing {
namespace {

using Core::Types::CurrencyNumber;

class WorkerGraphTest : public GameWorldFixture {
protected:
    WorkerGraphTest() {
        standInArrival = true;
        StartGame({kTavernGraphs, kGraphTavernData, kPlainScene});
    }

    UnitEntity* Guest() {
        return Spawn("unit.guest", [](UnitEntity& unit) { unit.AddEnergy(1.0F, {}); });
    }

    static glm::vec3 PositionOf(const PlacementEntity& placement) {
        return placement.gameObject()->Target->transform().position();
    }
};

TEST_F(WorkerGraphTest, TwoWaitersServeTwoGuestsNeverTheSameOneAndFetchEachOrderWhereItIs) {
    PlacementEntity* bar = Build("point.a");
    PlacementEntity* cellar = Build("point.e");  // one ale in stock; a second is made fresh
    UnitEntity* first = HireWorker("card.waiter", *bar);
    UnitEntity* second = HireWorker("card.waiter.second", *bar);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(
        RunUntil([&] { return StateOf(*first) == "Search" && StateOf(*second) == "Search"; }));

    UnitEntity* guests[] = {Guest(), Guest()};
    std::set<UnitEntity*> served;
    const double gold = Balance("item.gold");
    ASSERT_TRUE(RunUntil([&] {
        if (first->hasClient() && second->hasClient() &&
            first->client()->Target == second->client()->Target &&
            first->client()->Target != nullptr && first->client()->Target->hasOrder() &&
            !first->client()->Target->isOrderComplete()) {
            ADD_FAILURE() << "both waiters serve the same guest";
        }
        for (UnitEntity* guest : guests) {
            if (guest->isEnabled() && guest->isOrderComplete()) {
                served.insert(guest);
            }
        }
        return !guests[0]->isEnabled() && !guests[1]->isEnabled();
    })) << "the guests were not served";
    EXPECT_EQ(served.size(), 2U);

    // Each waiter went for its client's item: the stocked one to the cellar, the fresh one to
    // the default worker point, then to the bar where its client sits.
    std::vector<glm::vec3> fetched;
    for (UnitEntity* waiter : {first, second}) {
        const std::vector<glm::vec3> walks = ArrivalsOf(waiter);
        ASSERT_GE(walks.size(), 2U);
        fetched.push_back(walks[0]);
        EXPECT_EQ(walks[1], PositionOf(*bar));
    }
    EXPECT_THAT(fetched, ::testing::UnorderedElementsAre(PositionOf(*cellar), glm::vec3(6, 0, 6)));

    // The guests paid 10 × (3 + 0) each; a waiter took the revenue in for the player, who also
    // got the work reward of rank 1 × level 1 × rarity level 3 (in the secondary currency).
    ASSERT_TRUE(RunUntil([&] { return !bar->hasRevenue(); }));
    EXPECT_DOUBLE_EQ(Balance("item.gold") - gold, 60.0);
    EXPECT_GE(Balance("item.silver"), 20.0 + 3.0);
}

TEST_F(WorkerGraphTest, AWaitersRewardIsRankTimesLevelTimesRarityLevel) {
    PlacementEntity* bar = Build("point.a");
    UnitEntity* waiter = HireWorker("card.waiter", *bar);
    ASSERT_NE(waiter, nullptr);
    waiter->ReplaceRank(2);
    waiter->ReplaceLevel(5);
    const double silver = Balance("item.silver");
    bar->ReplaceRevenue(CurrencyNumber(1));  // something to collect
    ASSERT_TRUE(RunUntil([&] { return Balance("item.silver") != silver; }));
    EXPECT_DOUBLE_EQ(Balance("item.silver") - silver, 30.0);
}

TEST_F(WorkerGraphTest, TheCookStartsMakingCarriesTheResultToThePantryAndHandsItIn) {
    PlacementEntity* kitchen = Build("point.k");
    PlacementEntity* pantry = Build("point.p");
    std::size_t startCommands = 0;
    lateProbe.action = [&, arrive = lateProbe.action] {
        for (CommandEntity* command : contexts.command().GetEntities()) {
            if (command->hasStartMakingItem()) {
                ++startCommands;
                EXPECT_EQ(command->player()->Target, &player());
                EXPECT_EQ(command->startMakingItem()->Target, kitchen);
            }
        }
        arrive();
    };
    UnitEntity* cook = HireWorker("card.cook", *kitchen);
    ASSERT_NE(cook, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !pantry->itemsStorage()->Items.empty(); }));

    const InventoryEntity* ale = pantry->itemsStorage()->Items.front();
    EXPECT_EQ(ale->asset()->Value, &Asset<InventoryScriptableEntity>("item.ale"));
    EXPECT_TRUE(ale->isReadyToOrder());
    EXPECT_GE(startCommands, 1U);
    const std::vector<glm::vec3> walks = ArrivalsOf(cook);
    ASSERT_FALSE(walks.empty());
    EXPECT_EQ(walks.front(), PositionOf(*pantry));
}

}  // namespace
}  // namespace tavern::testing
