/*
 * Checks the lookups that find an entity by the value of its components: a placement by owner
 * point, a site by id, a unit by card, and items by owner and asset, with or without the primary
 * flag. The tests change components and query straight after, with no system run in between, so an
 * index has to follow a change the moment it is made. Where a key admits one holder, a second add
 * throws ecs::EntityIndexException and the first holder stays. Item and unit tests share one
 * fixture with two players and three assets, built anew for each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/inventory.hpp"
#include "gen/placement.hpp"
#include "gen/player.hpp"
#include "gen/unit.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "model/assets/placement_scriptable_entity.hpp"
#include "model/assets/unit_scriptable_entity.hpp"
#include "model/core_entity_indices.hpp"
#include "platform/ecs/errors.hpp"
#include "tavern/placement_point.hpp"

namespace {

using Core::Components::ContextExtensions;

TEST(GeneratedIndicesTest, PlacementPointHoldsOnePlacement) {
    Contexts contexts;
    const PlacementPoint point;
    // Both points are built alike and passed by address, so a lookup with this one must not find
    // the placement entered under the other.
    const PlacementPoint freePoint;
    PlacementEntity* first = contexts.placement().CreateEntity();
    first->AddOwnerPoint(&point);
    PlacementEntity* second = contexts.placement().CreateEntity();
    // The add itself throws, and the lookup that follows shows that the index still names the
    // first holder.
    EXPECT_THROW(second->AddOwnerPoint(&point), ecs::EntityIndexException);
    EXPECT_EQ(GetEntityWithOwnerPoint(contexts.placement(), &point), first);
    EXPECT_EQ(GetEntityWithOwnerPoint(contexts.placement(), &freePoint), nullptr);
    // An unknown key gives an empty set here, while the single-entity lookup above answers with
    // null.
    const PlacementScriptableEntity unbuilt;
    EXPECT_TRUE(GetEntitiesWithAsset(contexts.placement(), &unbuilt).empty());
}

TEST(GeneratedIndicesTest, ReplacedIdMovesTheSiteToItsNewKey) {
    Contexts contexts;
    GameEntity* site = contexts.game().CreateEntity();
    site->AddId("point.kitchen");
    // A replace has to drop the old key as well as enter the new one. If point.kitchen stayed
    // behind, the first lookup would still give the site and the later add by another site would
    // collide with it.
    site->ReplaceId("point.bar");
    EXPECT_EQ(GetEntityWithId(contexts.game(), "point.kitchen"), nullptr);
    EXPECT_EQ(GetEntityWithId(contexts.game(), "point.bar"), site);
    // The old key is free for another site.
    GameEntity* other = contexts.game().CreateEntity();
    EXPECT_NO_THROW(other->AddId("point.kitchen"));
    EXPECT_EQ(GetEntityWithId(contexts.game(), "point.kitchen"), other);
}

class CoreIndicesTest : public ::testing::Test {
protected:
    // Leaves the primary flag unset. The item becomes findable with AddPlayer, which supplies the
    // second half of the owner and asset key.
    InventoryEntity* NewItem(PlayerEntity* owner, const InventoryScriptableEntity* asset) {
        InventoryEntity* item = inventory.CreateEntity();
        item->AddAsset(asset);
        item->AddPlayer(owner);
        return item;
    }
    UnitEntity* NewUnitFor(InventoryEntity* card) {
        UnitEntity* unit = units.CreateEntity();
        unit->AddAsset(&worker);
        unit->AddCardItem(card);
        return unit;
    }
    // Turns the result set into a vector so that a test can compare the whole content at once and
    // an extra item shows up as a failure.
    std::vector<InventoryEntity*> AssetItems(PlayerEntity* owner,
                                             const InventoryScriptableEntity& asset) {
        return ContextExtensions::GetEntitiesWithAssetItem(inventory, *owner, asset).ToVector();
    }

    // Has to stay the first member: the references below are bound through it and the players are
    // created through those, and members are initialized in declaration order.
    Contexts contexts;
    PlayerContext& players = contexts.player();
    InventoryContext& inventory = contexts.inventory();
    UnitContext& units = contexts.unit();
    PlayerEntity* owner = players.CreateEntity();
    PlayerEntity* other = players.CreateEntity();
    const InventoryScriptableEntity coin;
    const InventoryScriptableEntity cardAsset;
    const UnitScriptableEntity worker;
};

TEST_F(CoreIndicesTest, CardHoldsOneUnitNotFlaggedDestroyed) {
    InventoryEntity* card = NewItem(owner, &cardAsset);
    EXPECT_EQ(ContextExtensions::GetEntityWithCardItem(units, *card), nullptr);
    UnitEntity* first = NewUnitFor(card);
    EXPECT_EQ(ContextExtensions::GetEntityWithCardItem(units, *card), first);

    // Built by hand instead of through NewUnitFor, so that the expected throw is pinned to
    // AddCardItem alone.
    UnitEntity* second = units.CreateEntity();
    second->AddAsset(&worker);
    EXPECT_THROW(second->AddCardItem(card), ecs::EntityIndexException);
    EXPECT_EQ(ContextExtensions::GetEntityWithCardItem(units, *card), first);

    // Flagged for destruction, the unit gives up the card at once; a new one takes it in the
    // same frame.
    first->isDestroyed(true);
    EXPECT_EQ(ContextExtensions::GetEntityWithCardItem(units, *card), nullptr);
    // AddCardItem inside this helper would throw if the flagged unit still held the card.
    UnitEntity* replacement = NewUnitFor(card);
    EXPECT_EQ(ContextExtensions::GetEntityWithCardItem(units, *card), replacement);
}

TEST_F(CoreIndicesTest, ItemsEnterWithAssetAndPlayerAndStacksWithTheFlag) {
    InventoryEntity* item = inventory.CreateEntity();
    item->AddAsset(&coin);
    // The flag is set before there is an owner. Without a player the key is incomplete, so the
    // item has to stay out of both indices until AddPlayer below.
    item->isPrimaryItem(true);
    EXPECT_TRUE(AssetItems(owner, coin).empty());
    EXPECT_EQ(ContextExtensions::GetEntityWithPrimaryItem(inventory, *owner, coin), nullptr);

    item->AddPlayer(owner);
    EXPECT_EQ(AssetItems(owner, coin), std::vector<InventoryEntity*>{item});
    EXPECT_EQ(ContextExtensions::GetEntityWithPrimaryItem(inventory, *owner, coin), item);

    // Clearing the flag takes the item out of the primary lookup only; the owner and asset lookup
    // does not depend on it.
    item->isPrimaryItem(false);
    EXPECT_EQ(ContextExtensions::GetEntityWithPrimaryItem(inventory, *owner, coin), nullptr);
    EXPECT_EQ(AssetItems(owner, coin), std::vector<InventoryEntity*>{item});
}

TEST_F(CoreIndicesTest, OwnerHoldsOnePrimaryStackPerAsset) {
    InventoryEntity* wallet = NewItem(owner, &coin);
    wallet->isPrimaryItem(true);
    // A second coin item for the same owner is fine as long as it is not flagged; the collision
    // comes with the primary flag.
    InventoryEntity* gain = NewItem(owner, &coin);
    EXPECT_THROW(gain->isPrimaryItem(true), ecs::EntityIndexException);
    // Marking the wallet destroyed frees the primary place for this owner and asset, although the
    // test does not clear its primary flag.
    wallet->isDestroyed(true);
    InventoryEntity* next = NewItem(owner, &coin);
    next->isPrimaryItem(true);
    EXPECT_EQ(ContextExtensions::GetEntityWithPrimaryItem(inventory, *owner, coin), next);
}

TEST_F(CoreIndicesTest, OwnersHaveDisjointItemSets) {
    InventoryEntity* mine = NewItem(owner, &coin);
    InventoryEntity* theirs = NewItem(other, &coin);
    // Shares the owner with the first item but not the asset, as the second shares the asset but
    // not the owner. Both halves of the key have to match.
    InventoryEntity* card = NewItem(owner, &cardAsset);
    EXPECT_EQ(AssetItems(owner, coin), std::vector<InventoryEntity*>{mine});
    EXPECT_EQ(AssetItems(other, coin), std::vector<InventoryEntity*>{theirs});
    EXPECT_EQ(AssetItems(owner, cardAsset), std::vector<InventoryEntity*>{card});
}

TEST_F(CoreIndicesTest, RemovingTheOwnerOfAnIndexedItemLeavesTheIndices) {
    InventoryEntity* wallet = NewItem(owner, &coin);
    wallet->isPrimaryItem(true);
    // Once the player is gone the item can no longer name its key, so both indices must let go of
    // it during the removal, and the later Destroy must not fail for want of a key.
    EXPECT_NO_THROW(wallet->RemovePlayer());
    EXPECT_TRUE(AssetItems(owner, coin).empty());
    EXPECT_EQ(ContextExtensions::GetEntityWithPrimaryItem(inventory, *owner, coin), nullptr);
    EXPECT_NO_THROW(wallet->Destroy());
}

TEST_F(CoreIndicesTest, DestroyedItemsLeaveAtOnce) {
    InventoryEntity* item = NewItem(owner, &coin);
    item->isDestroyed(true);
    EXPECT_TRUE(AssetItems(owner, coin).empty());
    // Asset and player are still in place, so taking back the flag is enough to make the item
    // findable again.
    item->isDestroyed(false);
    EXPECT_EQ(AssetItems(owner, coin), std::vector<InventoryEntity*>{item});
}

// An owner or card reference left empty cannot form a key: the add that would index the entity
// fails with a clear error instead of reading through nothing.
TEST_F(CoreIndicesTest, EmptyReferencesCannotBeIndexed) {
    InventoryEntity* item = inventory.CreateEntity();
    item->AddAsset(&coin);
    EXPECT_THROW(item->AddPlayer(nullptr), std::invalid_argument);
    // The refused add must not block the way back: removing the empty reference has no index entry
    // to clear and must not throw.
    EXPECT_NO_THROW(item->RemovePlayer());
    EXPECT_TRUE(AssetItems(owner, coin).empty());

    UnitEntity* unit = units.CreateEntity();
    unit->AddAsset(&worker);
    EXPECT_THROW(unit->AddCardItem(nullptr), std::invalid_argument);
}

}  // namespace
