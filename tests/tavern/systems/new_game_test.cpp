/*
 * Starts the whole tavern from its data and checks the state a new game begins with: the local
 * player, its wallets and the default placements. Tests may pass extra assets to StartTavern to
 * change the list of placements, and a probe in the Basic phase shows what exists before
 * Processing has run. The last test stops at loading, where a list that builds twice on one point
 * is refused.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/asset_error.hpp"
#include "tests/tavern/systems/tavern_world_fixture.hpp"

namespace {

class NewGameTest : public tavern::testing::TavernWorldFixture {};

TEST_F(NewGameTest, StartsTheLocalPlayerWithItsWallets) {
    // Starts at -1, so a probe that did not run cannot be mistaken for one that found no wallets.
    int walletsInBasic = -1;
    basicProbe.action = [&] {
        walletsInBasic = static_cast<int>(
            contexts.inventory().GetGroup(InventoryMatcher::PrimaryItem()).count());
    };
    StartTavern();
    // The action refers to a local of this test, so it is removed before later frames could call
    // it.
    basicProbe.action = nullptr;

    ASSERT_NE(contexts.game().localEntity(), nullptr);
    // The local entity carries its marker and nothing else; rank, prices and workers sit on the
    // player entity.
    EXPECT_THAT(contexts.game().localEntity()->GetComponentIndices(),
                ::testing::ElementsAre(GameComponentsLookup::Local));

    PlayerEntity& local = player();
    EXPECT_EQ(local.rank()->Value, 1);
    EXPECT_DOUBLE_EQ(local.lastPrice()->Amount.Value(), 0);
    EXPECT_DOUBLE_EQ(local.price()->Amount.Value(), 40);
    EXPECT_EQ(local.price()->Currency, &Item("item.reviews"));
    EXPECT_TRUE(local.serviceWorkers()->Units.empty());
    EXPECT_EQ(local.serviceWorkers()->Capacity, 1);

    // The wallets become the player's primary items in the first Processing pass.
    EXPECT_EQ(walletsInBasic, 0);
    // Reviews start at 0 and still need a wallet. The count below also shows that a new game has
    // no other inventory items.
    const std::vector<std::pair<const char*, double>> wallets = {
        {"item.gems", 5}, {"item.gold", 1000}, {"item.silver", 20}, {"item.reviews", 0}};
    EXPECT_EQ(contexts.inventory().count(), wallets.size());
    for (const auto& [currency, amount] : wallets) {
        SCOPED_TRACE(currency);
        InventoryEntity* wallet = Wallet(currency);
        ASSERT_NE(wallet, nullptr);
        EXPECT_EQ(wallet->player()->Entity, &local);
        EXPECT_DOUBLE_EQ(wallet->currency()->Value.Value(), amount);
    }
}

TEST_F(NewGameTest, BuildsTheEnabledDefaultPlacementsInOrder) {
    // The disabled first entry names the same point as the third. It is skipped, so two placements
    // are built, in list order.
    StartTavern({R"([
      {"type": "InitDefaultItemsSystem", "id": "system.default_items", "fields": {"_placements": [
        {"Disabled": true, "Entity": "placement.bar", "Point": "point.bar"},
        {"Entity": "placement.kitchen", "Point": "point.kitchen"},
        {"Entity": "placement.bar", "Point": "point.bar"}]}}
    ])"});

    const std::vector<PlacementEntity*> placements = contexts.placement().GetEntities();
    ASSERT_EQ(placements.size(), 2U);
    EXPECT_EQ(placements[0], PlacementOn("point.kitchen"));
    EXPECT_EQ(placements[1], PlacementOn("point.bar"));

    // Completed by the placement life cycle in the first frame.
    PlacementEntity& kitchen = *placements[0];
    EXPECT_EQ(kitchen.level()->Value, 1);
    EXPECT_EQ(kitchen.rank()->Value, 1);
    EXPECT_DOUBLE_EQ(kitchen.price()->Amount.Value(), 50);
    EXPECT_FALSE(kitchen.hasGuestsCapacityPrice());
    PlacementEntity& bar = *placements[1];
    EXPECT_DOUBLE_EQ(bar.price()->Amount.Value(), 100);
    // Grade price 100 times the bar's price multiplier.
    EXPECT_DOUBLE_EQ(bar.guestsCapacityPrice()->Price.Amount.Value(), 50);
    // The init flag is gone by the end of the first frame.
    EXPECT_FALSE(bar.isInit());
}

TEST_F(NewGameTest, TwoDefaultPlacementsOnOnePointAreRefusedAtLoad) {
    // The base data comes first, because the list loaded next refers to its placements and points.
    LoadAssets(tavern::testing::kTavernData);
    try {
        LoadAssets(R"([
          {"type": "InitDefaultItemsSystem", "id": "system.default_items", "fields": {"_placements": [
            {"Entity": "placement.bar", "Point": "point.bar"},
            {"Disabled": true, "Entity": "placement.kitchen", "Point": "point.bar"},
            {"Entity": "placement.kitchen", "Point": "point.bar"}]}}
        ])");
        FAIL() << "loaded";
    } catch (const engine::AssetError& error) {
        // The later of the two enabled entries is blamed, at index 2. The disabled entry 1 names
        // the same point but does not count as a conflict. The leading [0] is the place of the
        // definition in the loaded array.
        EXPECT_EQ(error.field(), "[0].fields._placements[2].Point");
        EXPECT_THAT(error.what(),
                    ::testing::HasSubstr("InitDefaultItemsSystem \"system.default_items\": entries "
                                         "0 and 2 both build on \"point.bar\""));
    }
}

}  // namespace
