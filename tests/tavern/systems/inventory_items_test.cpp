/*
 * Drives the inventory systems through whole frames and checks what a gained, emptied or destroyed
 * item has become afterwards. A test puts items into the context with a give flag, a count or a
 * destroy flag, runs Frames(1), and then reads the surviving entities. What exists just within the
 * frame, such as a flag cleared before it ends, is read by an action hung on the late probe. The
 * fixture loads its assets before the loop starts, and tests compare entity addresses to tell a
 * merged item from a replaced one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gen/placement.hpp"
#include "gen/unit.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "model/core_entity_indices.hpp"
#include "tavern/equipment_slot.hpp"
#include "tavern/systems/inventory/cleanup_give_items_system.hpp"
#include "tavern/systems/inventory/cleanup_storage_destroyed_item_system.hpp"
#include "tavern/systems/inventory/destroy_empty_items_system.hpp"
#include "tavern/systems/inventory/destroy_item_system.hpp"
#include "tavern/systems/inventory/init_inventory_item_system.hpp"
#include "tavern/systems/inventory/stack_currency_system.hpp"
#include "tavern/systems/inventory/stack_unit_card_system.hpp"
#include "tavern/systems/inventory/unstack_equipment_items_system.hpp"
#include "tavern/systems/inventory/update_card_rank_level_system.hpp"
#include "tests/tavern/systems/tavern_frame_fixture.hpp"

namespace {

using namespace Core::Systems::Inventory;
using Core::SystemType;
using Core::Components::ContextExtensions;

// The nine inventory systems, in the feature's order, and a probe at the end of Late.
class InventoryItemsTest : public tavern::testing::TavernFrameFixture {
protected:
    // Members are initialised before this body runs, so the assets are loaded and the player
    // exists when the loop starts. The probe comes last in the list so that its action sees what
    // the inventory systems did in the same frame.
    InventoryItemsTest() {
        StartLoop({SystemType::Of<InitInventoryItemSystem>(),
                   SystemType::Of<UpdateCardRankLevelSystem>(),
                   SystemType::Of<StackUnitCardSystem>(), SystemType::Of<StackCurrencySystem>(),
                   SystemType::Of<UnstackEquipmentItemsSystem>(),
                   SystemType::Of<DestroyEmptyItemsSystem>(),
                   SystemType::Of<CleanupStorageDestroyedItemSystem>(),
                   SystemType::Of<CleanupGiveItemsSystem>(), SystemType::Of<DestroyItemSystem>(),
                   SystemType::Of<tavern::testing::LateProbe>()});
        Frames(1);  // the loop initialises
    }

    // Finds the item registered as primary for this owner and asset. Tests compare the returned
    // address with the entity they gave, which shows that the first gain itself became the wallet.
    InventoryEntity* Primary(const PlayerEntity& owner, const InventoryScriptableEntity& asset) {
        return ContextExtensions::GetEntityWithPrimaryItem(contexts.inventory(), owner, asset);
    }

    // Returns a bool merely so that it can initialise a member, which places the loading ahead of
    // the asset references below it.
    bool LoadData() {
        // The JSON holds an entry of this type, so the type has to be known before the load.
        RegisterAssetType<EquipmentSlot>("EquipmentSlot");
        // The fields decide which path an item takes: gold is a currency, the knight card has a
        // unit, the sword has a slot, and the potion has a plain count without unit or slot.
        LoadAssets(R"([
          {"type": "InventoryScriptableEntity", "id": "item.gold", "fields": {"_id": "gold", "IsCurrency": true}},
          {"type": "InventoryScriptableEntity", "id": "item.potion",
           "fields": {"_id": "potion", "IsCount": true, "IsUseable": true}},
          {"type": "UnitScriptableEntity", "id": "unit.knight"},
          {"type": "InventoryScriptableEntity", "id": "item.card.knight",
           "fields": {"_id": "card.knight", "IsCount": true, "HasUnit": true, "UnitAsset": "unit.knight"}},
          {"type": "EquipmentSlot", "id": "slot.hand"},
          {"type": "InventoryScriptableEntity", "id": "item.sword",
           "fields": {"_id": "sword", "IsCount": true, "_slot": "slot.hand"}}
        ])");
        return true;
    }

    const InventoryScriptableEntity& Item(std::string_view id) {
        return Asset<InventoryScriptableEntity>(id);
    }

    // Before the members that read the data.
    const bool dataLoaded_ = LoadData();
    PlayerEntity& player = *contexts.player().CreateEntity();
    // Lookup goes by the entry's "id" ("item.gold"), not by its "_id" field ("gold").
    const InventoryScriptableEntity& gold = Item("item.gold");
    const InventoryScriptableEntity& potion = Item("item.potion");
    const InventoryScriptableEntity& card = Item("item.card.knight");
    const InventoryScriptableEntity& sword = Item("item.sword");
};

// Two gains of 10 and 5 in the same frame end as one entity worth 15. The survivor is the first
// gain, so the reference taken from it stays valid for the later checks.
TEST_F(InventoryItemsTest, GainsOfOneFrameStackIntoOneWallet) {
    InventoryEntity& first = GiveAmount(player, gold, 10);
    GiveAmount(player, gold, 5);
    Frames(1);

    ASSERT_EQ(ItemsOf(player, gold).size(), 1U);
    EXPECT_EQ(Primary(player, gold), &first);
    EXPECT_EQ(first.currency()->Value, Core::Types::CurrencyNumber(15));
    // The give flag lasts for the frame of the gain and is gone once that frame has ended.
    EXPECT_FALSE(first.isGive());

    // A later gain joins the wallet; the wallet is never merged again.
    GiveAmount(player, gold, 7);
    // 15 + 7 = 22, again in the first entity; the new gain does not take its place.
    Frames(1);
    ASSERT_EQ(ItemsOf(player, gold).size(), 1U);
    EXPECT_EQ(first.currency()->Value, Core::Types::CurrencyNumber(22));
}

// Wallets are kept apart by owner as well as by asset. The later gain of 4 must find the other
// player's wallet (3 + 4 = 7) although the first player holds one of the same currency, which
// stays at 10.
TEST_F(InventoryItemsTest, EachOwnerHasItsOwnWallet) {
    PlayerEntity& other = *contexts.player().CreateEntity();
    InventoryEntity& mine = GiveAmount(player, gold, 10);
    InventoryEntity& theirs = GiveAmount(other, gold, 3);
    Frames(1);
    GiveAmount(other, gold, 4);
    Frames(1);

    EXPECT_EQ(Primary(player, gold), &mine);
    EXPECT_EQ(Primary(other, gold), &theirs);
    EXPECT_EQ(mine.currency()->Value, Core::Types::CurrencyNumber(10));
    EXPECT_EQ(theirs.currency()->Value, Core::Types::CurrencyNumber(7));
}

TEST_F(InventoryItemsTest, CardGainsAddTheirCopiesToTheCard) {
    struct Case {
        const char* name;
        bool counted;
        int copies;
        int expected;
    };
    // The cases share one stack, so the expected counts build on each other and the order matters:
    // 1 + 3 = 4, then 4 + 1 = 5 because a gain without Count is worth one copy, then 5 + 0 = 5.
    const std::vector<Case> cases = {
        {"three copies", true, 3, 4}, {"no Count", false, 0, 5}, {"Count 0", true, 0, 5}};

    InventoryEntity& stack = GiveCount(player, card, 1);
    Frames(1);
    ASSERT_TRUE(stack.isPrimaryItem());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InventoryEntity& gain =
            c.counted ? GiveCount(player, card, c.copies) : NewItem(player, card);
        // This gain is not made by GiveCount, so the test sets the give flag itself after taking
        // the Count away.
        if (!c.counted) {
            gain.RemoveCount();
            gain.isGive(true);
        }
        Frames(1);
        EXPECT_EQ(stack.count()->Value, c.expected);
        EXPECT_EQ(ItemsOf(player, card).size(), 1U);
    }
}

// A first card ends with one copy even when its gain says 0, whereas a gain of 0 adds nothing to a
// card already owned. It also starts at level 1 and rank 1.
TEST_F(InventoryItemsTest, FirstCardOfAUnitHoldsOneCopy) {
    for (const bool counted : {true, false}) {
        SCOPED_TRACE(counted ? "Count 0" : "no Count");
        // A new owner for each round, so that the gain is that owner's first card and not an
        // addition to a stack.
        PlayerEntity& owner = *contexts.player().CreateEntity();
        InventoryEntity& gain = GiveCount(owner, card, 0);
        if (!counted) {
            gain.RemoveCount();
        }
        Frames(1);
        EXPECT_TRUE(gain.isPrimaryItem());
        EXPECT_EQ(gain.count()->Value, 1);
        EXPECT_EQ(gain.level()->Value, 1);
        EXPECT_EQ(gain.rank()->Value, 1);
    }
}

// Equipment does not stack: a gain of 3 becomes three entities, and a gain of 0 still leaves one.
// The given entity stays as one of the pieces and loses its Count.
TEST_F(InventoryItemsTest, EquipmentGainsSplitIntoPieces) {
    struct Case {
        int count;
        std::size_t pieces;
    };
    for (const Case c : {Case{3, 3}, Case{1, 1}, Case{0, 1}}) {
        SCOPED_TRACE(c.count);
        PlayerEntity& owner = *contexts.player().CreateEntity();
        InventoryEntity& gain = GiveCount(owner, sword, c.count);
        // Set before the frame runs, because the split has to carry level and rank over to the new
        // pieces.
        gain.AddLevel(4);
        gain.AddRank(2);
        std::vector<bool> givenInFrame;
        // The new pieces must carry the give flag in the frame that makes them, so it is read at
        // the end of Late and not after the frame.
        lateProbe.action = [&] {
            for (InventoryEntity* piece : ItemsOf(owner, sword)) {
                givenInFrame.push_back(piece->isGive());
            }
        };
        Frames(1);
        // Without this reset the next frame would add its own readings to the list and break the
        // comparison below.
        lateProbe.action = nullptr;

        const std::vector<InventoryEntity*> pieces = ItemsOf(owner, sword);
        ASSERT_EQ(pieces.size(), c.pieces);
        EXPECT_EQ(givenInFrame, std::vector<bool>(c.pieces, true));
        EXPECT_FALSE(gain.hasCount());
        for (InventoryEntity* piece : pieces) {
            EXPECT_FALSE(piece->isPrimaryItem());
            EXPECT_EQ(piece->level()->Value, 4);
            EXPECT_EQ(piece->rank()->Value, 2);
        }
        // The new pieces come with the template's Count and lose it, and get the equipment
        // flag, in the next frame.
        Frames(1);
        for (InventoryEntity* piece : ItemsOf(owner, sword)) {
            EXPECT_FALSE(piece->hasCount());
            EXPECT_TRUE(piece->isEquipmentItem());
        }
        // The Count that the new pieces brought along must not split them a second time.
        EXPECT_EQ(ItemsOf(owner, sword).size(), c.pieces);
    }
}

TEST_F(InventoryItemsTest, EmptiedItemsLeaveAtTheEndOfTheFrame) {
    InventoryEntity& potions = GiveCount(player, potion, 2);
    InventoryEntity& stack = GiveCount(player, card, 1);
    Frames(1);
    ASSERT_TRUE(potions.isEnabled());
    ASSERT_FALSE(potions.isPrimaryItem());

    // Both items are emptied in the same frame. They differ in being primary: the potions are not
    // and go, the card is and stays with a count of 0.
    potions.ReplaceCount(0);
    stack.ReplaceCount(0);
    bool flaggedInFrame = false;
    // At the end of Late the entity still exists and carries the destroy flag; it is gone after
    // the frame.
    lateProbe.action = [&] { flaggedInFrame = potions.isEnabled() && potions.isDestroyed(); };
    Frames(1);

    EXPECT_TRUE(flaggedInFrame);
    EXPECT_TRUE(ItemsOf(player, potion).empty());
    // The player's own card stays, even empty.
    EXPECT_TRUE(stack.isEnabled());
    EXPECT_FALSE(stack.isDestroyed());
    EXPECT_EQ(stack.count()->Value, 0);
}

TEST_F(InventoryItemsTest, DestroyedStorageItemLeavesItsStorageFirst) {
    PlacementEntity& placement = *contexts.placement().CreateEntity();
    InventoryEntity& oldest = *contexts.inventory().CreateEntity();
    InventoryEntity& kept = *contexts.inventory().CreateEntity();
    // The link has two sides, the storage on the item and the item list on the placement, and the
    // test sets up both by hand.
    for (InventoryEntity* item : {&oldest, &kept}) {
        item->AddStorage(&placement);
    }
    placement.AddItemsStorage({&oldest, &kept}, 3);
    Frames(1);

    oldest.isDestroyed(true);
    Frames(1);

    EXPECT_FALSE(oldest.isEnabled());
    // The destroyed item must leave the list, or the placement would keep a pointer to an entity
    // that is gone. The other item and the capacity of 3 are untouched.
    EXPECT_THAT(placement.itemsStorage()->Items, ::testing::ElementsAre(&kept));
    EXPECT_EQ(placement.itemsStorage()->Capacity, 3);
    EXPECT_TRUE(kept.hasStorage());
}

TEST_F(InventoryItemsTest, CardPassesItsLevelAndRankToItsUnit) {
    InventoryEntity& stack = GiveCount(player, card, 1);
    Frames(1);
    UnitEntity& unit = *contexts.unit().CreateEntity();
    // Linking a unit is enough to pass on the card's current values, 1 and 1. Later replacements
    // of level or rank reach the linked unit in the frame that follows.
    stack.AddTargetUnit(&unit);
    Frames(1);
    EXPECT_EQ(unit.level()->Value, 1);
    EXPECT_EQ(unit.rank()->Value, 1);

    stack.ReplaceLevel(6);
    stack.ReplaceRank(3);
    Frames(1);
    EXPECT_EQ(unit.level()->Value, 6);
    EXPECT_EQ(unit.rank()->Value, 3);
}

}  // namespace
