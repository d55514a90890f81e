// Setup of the entity-definition assets: what each switch stamps, in which order, and how a
// Setup that meets a component already present stops.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "gen/inventory.hpp"
#include "gen/objective.hpp"
#include "gen/placement.hpp"
#include "gen/unit.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "model/assets/objective_scriptable_entity.hpp"
#include "model/assets/placement_scriptable_entity.hpp"
#include "model/assets/unit_scriptable_entity.hpp"
#include "platform/ecs/errors.hpp"
#include "progression/loot/bundle_loot.hpp"
#include "progression/loot_item.hpp"

namespace {

using Core::Types::CurrencyNumber;

// The names of the components of a context in the order they were added to an entity.
template <class TContext, class TLookup>
class AddOrder {
public:
    // Makes one group per component slot. An entity enters such a group when that component is
    // added, so each addition gives one event and one name. The object must exist before Setup
    // runs, or the early additions are missed.
    explicit AddOrder(TContext& context) {
        for (int index = 0; index < TLookup::TotalComponents; ++index) {
            auto& group = context.GetGroup(ecs::Matcher::AllOf({index}));
            subscriptions_.push_back(
                group.OnEntityAdded.Subscribe([this](auto&, auto*, int slot, auto*) {
                    // slot is the index of the component that was added, and the lookup's name
                    // table uses the same index.
                    names.push_back(TLookup::componentNames()[static_cast<std::size_t>(slot)]);
                }));
        }
    }
    // Grows over the whole life of the object and for every entity of the context, so a test that
    // compares it sets up just one entity.
    std::vector<std::string> names;

private:
    // Keeps the subscriptions with the object that the handlers write to. Declared after names, so
    // it is destroyed first.
    std::vector<ecs::Subscription> subscriptions_;
};

// Movement speed has no switch of its own, so Setup adds it in any case. The flags are written
// from the definition whether true or false, which is why the two set by hand beforehand are gone
// afterwards.
TEST(UnitDefinitionSetupTest, EverySwitchOffStillAddsMovementSpeedAndClearsTheFlags) {
    UnitContext units;
    UnitEntity* unit = units.CreateEntity();
    unit->isBoss(true);
    unit->isGuest(true);
    UnitScriptableEntity definition;
    definition.MovementSpeedValue = 2.5F;

    definition.Setup(*unit);

    ASSERT_TRUE(unit->hasMovementSpeed());
    EXPECT_FLOAT_EQ(unit->movementSpeed()->Value, 2.5F);
    EXPECT_FALSE(unit->isBoss());
    EXPECT_FALSE(unit->isGuest());
    // Flags count as components too, so a total of 1 means that movement speed is all that is
    // left.
    EXPECT_EQ(unit->GetComponentIndices().size(), 1u);
}

// The order matters to whoever listens to additions: a handler that runs when Damage arrives can
// count on Armor being there, but not yet on Health.
TEST(UnitDefinitionSetupTest, StampsInTheDefinitionsOrderWithItsValues) {
    UnitContext units;
    // Declared after the context it listens to, so it goes away before the context does.
    AddOrder<UnitContext, UnitComponentsLookup> order(units);
    UnitScriptableEntity definition;
    // MovementSpeed is missing from these switches, yet it appears in the expected names between
    // Guest and Seed.
    definition.HasArmor = definition.HasDamage = definition.HasHealth = true;
    definition.HasGameObject = definition.HasRarity = definition.HasEnergy = true;
    definition.HasSeed = definition.HasWallet = definition.HasWorker = true;
    definition.IsBoss = definition.IsGuest = true;
    definition.ArmorValue = 1;
    definition.DamageValue = 2;
    definition.HealthMaxValue = 30;
    definition.EnergyValue = 4;
    definition.MovementSpeedValue = 5;
    definition.SeedValue = 6;
    definition.WalletValue = CurrencyNumber(7);

    UnitEntity* unit = units.CreateEntity();
    definition.Setup(*unit);

    // The definition's order, not the slot order.
    const std::vector<std::string> expected{"Armor",         "Damage", "Health", "GameObject",
                                            "Rarity",        "Boss",   "Energy", "Guest",
                                            "MovementSpeed", "Seed",   "Wallet", "Worker"};
    EXPECT_EQ(order.names, expected);
    EXPECT_FLOAT_EQ(unit->armor()->Value, 1);
    EXPECT_FLOAT_EQ(unit->damage()->Value, 2);
    // The definition gives the maximum alone; the current health starts at 0 and is not filled up
    // by Setup.
    EXPECT_FLOAT_EQ(unit->health()->Value, 0);
    EXPECT_FLOAT_EQ(unit->health()->MaxValue, 30);
    EXPECT_FLOAT_EQ(unit->energy()->Value, 4);
    EXPECT_EQ(unit->seed()->Value, 6u);
    EXPECT_EQ(unit->wallet()->Value, CurrencyNumber(7));
}

TEST(UnitDefinitionSetupTest, EveryUnitGetsAnEmptyVisitedSetOfItsOwn) {
    UnitContext units;
    PlacementContext placements;
    UnitScriptableEntity definition;
    definition.HasEnergy = true;
    UnitEntity* first = units.CreateEntity();
    definition.Setup(*first);
    // One visit put in by hand makes a set that is shared or reused show up as not empty in the
    // second unit. The visited entries are placements, hence the second context.
    first->energy()->Visited.insert(placements.CreateEntity());

    // A recycled record still holds the first guest's visits; a new unit must not see them.
    first->Destroy();
    UnitEntity* second = units.CreateEntity();
    definition.Setup(*second);

    EXPECT_TRUE(second->energy()->Visited.empty());
}

// The useable switch keeps its default, false, and Setup writes that value too. Skipping false
// switches would leave the item with a flag its definition does not grant.
TEST(InventoryDefinitionSetupTest, FalseSwitchRemovesAFlagTheItemHolds) {
    InventoryContext items;
    InventoryEntity* item = items.CreateEntity();
    item->isUseable(true);
    InventoryScriptableEntity definition;
    definition.IsAbilities = true;

    definition.Setup(*item);

    EXPECT_FALSE(item->isUseable());
    EXPECT_TRUE(item->isAbilities());
}

TEST(InventoryDefinitionSetupTest, CountAndCurrencyStartAtZeroEvenFromUsedRecords) {
    InventoryContext items;
    InventoryEntity* spent = items.CreateEntity();
    // 12 and 99 are what a recycled record would still hold, so the zeros expected below can come
    // from Setup alone.
    spent->AddCount(12);
    spent->AddCurrency(CurrencyNumber(99));
    spent->Destroy();  // its records go back to the pools with their values
    InventoryScriptableEntity definition;
    // Despite the Is prefix, these two switches add components that carry a value, not plain
    // flags.
    definition.IsCount = true;
    definition.IsCurrency = true;

    InventoryEntity* item = items.CreateEntity();
    definition.Setup(*item);

    ASSERT_TRUE(item->hasCount());
    ASSERT_TRUE(item->hasCurrency());
    EXPECT_EQ(item->count()->Value, 0);
    EXPECT_EQ(item->currency()->Value, CurrencyNumber(0));
}

TEST(InventoryDefinitionSetupTest, SwitchedOffComponentsAreNotAdded) {
    InventoryContext items;
    InventoryScriptableEntity gold;
    InventoryScriptableEntity definition;
    // Values without their switch have no effect: amount and currency are filled in, but HasPrice
    // is still off.
    definition.PriceAmount = CurrencyNumber(10);
    definition.PriceCurrency = &gold;
    InventoryEntity* item = items.CreateEntity();

    definition.Setup(*item);
    EXPECT_FALSE(item->hasPrice());

    definition.HasPrice = true;
    // A new entity keeps this half apart from whatever the first Setup left on the other one.
    InventoryEntity* priced = items.CreateEntity();
    definition.Setup(*priced);
    ASSERT_TRUE(priced->hasPrice());
    EXPECT_EQ(priced->price()->Amount, CurrencyNumber(10));
    // The price points to the currency's definition itself, so gold has to outlive the entities
    // that use it.
    EXPECT_EQ(priced->price()->Currency, &gold);
}

TEST(ObjectiveDefinitionSetupTest, ProgressStartsAtZeroAndTheLootListIsTheDefinitions) {
    ObjectiveContext objectives;
    ObjectiveEntity* used = objectives.CreateEntity();
    // None of these leftovers equals a value expected below (for example 9 and 10 against 0 and
    // 12), so any stale field would be noticed.
    used->AddCollectCount(9, 10);
    used->AddCollectCurrency(CurrencyNumber(50), CurrencyNumber(60), nullptr);
    used->AddPlacementRankTask(nullptr, 4, 3);
    used->Destroy();
    BundleLoot chest;
    InventoryScriptableEntity gold;
    ObjectiveScriptableEntity definition;
    definition.HasCollectCount = definition.HasCollectCurrency = true;
    definition.HasPlacementRankTask = definition.HasCollectTakeLoot = true;
    definition.IsDaily = true;
    definition.CollectCountTarget = 12;
    definition.CollectCurrencyAmount = CurrencyNumber(300);
    definition.CollectCurrencyCurrency = &gold;
    definition.PlacementRankTaskTargetRank = 2;
    // The list holds plain pointers and does not own the loot, so chest must live as long as the
    // list is used.
    definition.CollectTakeLootTargetLoot =
        std::make_shared<const std::vector<const LootItem*>>(std::vector<const LootItem*>{&chest});

    ObjectiveEntity* objective = objectives.CreateEntity();
    definition.Setup(*objective);

    // A definition gives targets but no progress, so Setup itself has to write the current value.
    EXPECT_EQ(objective->collectCount()->Current, 0);
    EXPECT_EQ(objective->collectCount()->Target, 12);
    EXPECT_EQ(objective->collectCurrency()->Current, CurrencyNumber(0));
    EXPECT_EQ(objective->collectCurrency()->Amount, CurrencyNumber(300));
    EXPECT_EQ(objective->collectCurrency()->Currency, &gold);
    EXPECT_EQ(objective->placementRankTask()->TargetRank, 2);
    // Setup starts this at 0; the definition supplies just the target rank.
    EXPECT_EQ(objective->placementRankTask()->StartRank, 0);
    // Comparing shared pointers compares addresses: the component holds the definition's own list
    // and not an equal copy.
    EXPECT_EQ(objective->collectTakeLoot()->TargetLoot, definition.CollectTakeLootTargetLoot);
    EXPECT_TRUE(objective->isDaily());
    EXPECT_FALSE(objective->isGenericReward());
}

// Gives each test a definition with the components that hold collections already switched on;
// tests add further switches before they call Setup.
class PlacementDefinitionSetupTest : public ::testing::Test {
protected:
    PlacementDefinitionSetupTest() {
        tavern.HasGuests = true;
        tavern.GuestsCapacity = 3;
        tavern.HasItemsStorage = true;
        tavern.ItemsStorageCapacity = 5;
        tavern.HasItemMaking = true;
        tavern.ItemMakingDuration = 1.5F;
        tavern.HasWorkers = true;
        tavern.WorkersCapacity = 2;
        tavern.HasItemsStorageEnsure = true;
        // The list is const, so the placements that share it cannot change it for one another. It
        // holds the address of the member ale, which stays valid for the whole test.
        tavern.ItemsStorageEnsureItems =
            std::make_shared<const std::vector<const InventoryScriptableEntity*>>(
                std::vector<const InventoryScriptableEntity*>{&ale});
    }

    // The contexts own the entities; tests work with plain pointers that are good while the
    // fixture lives.
    PlacementContext placements;
    UnitContext units;
    InventoryContext items;
    InventoryScriptableEntity ale;
    PlacementScriptableEntity tavern;
};

// Collections that change during play must be separate for each placement, while the ensure list
// is fixed data and can be shared. Both entities are set up first and then just the first is
// filled, so any shared collection would appear in the second.
TEST_F(PlacementDefinitionSetupTest, EachPlacementGetsItsOwnCollectionsButSharesTheEnsureList) {
    PlacementEntity* first = placements.CreateEntity();
    PlacementEntity* second = placements.CreateEntity();
    tavern.Setup(*first);
    tavern.Setup(*second);

    first->guests()->Units.insert(units.CreateEntity());
    first->workers()->Units.insert(units.CreateEntity());
    first->itemsStorage()->Items.push_back(items.CreateEntity());
    first->itemMaking()->Cooldowns.push_back(1.0F);

    EXPECT_TRUE(second->guests()->Units.empty());
    EXPECT_TRUE(second->workers()->Units.empty());
    EXPECT_TRUE(second->itemsStorage()->Items.empty());
    EXPECT_TRUE(second->itemMaking()->Cooldowns.empty());
    EXPECT_EQ(first->guests()->Capacity, 3);
    EXPECT_EQ(first->workers()->Capacity, 2);
    EXPECT_EQ(first->itemsStorage()->Capacity, 5);
    EXPECT_FLOAT_EQ(first->itemMaking()->Duration, 1.5F);

    // Equal shared pointers mean the same list object, so no copy was made for either placement.
    EXPECT_EQ(first->itemsStorageEnsure()->Items, tavern.ItemsStorageEnsureItems);
    EXPECT_EQ(second->itemsStorageEnsure()->Items, tavern.ItemsStorageEnsureItems);
    // Dereferenced, so this one compares the contents: the single entry is ale.
    EXPECT_EQ(*second->itemsStorageEnsure()->Items,
              std::vector<const InventoryScriptableEntity*>{&ale});
}

// The fixture switches on 5 components and this test 14 more, which gives the 19 names below. A
// new component in Setup has to be added here at the place where it is stamped.
TEST_F(PlacementDefinitionSetupTest, StampsEveryComponentInTheDefinitionsOrder) {
    AddOrder<PlacementContext, PlacementComponentsLookup> order(placements);
    // Serves as a currency by its address alone, so it needs no values.
    InventoryScriptableEntity gems;
    tavern.HasGameObject = tavern.HasPrice = tavern.HasBaseRevenue = true;
    tavern.IsGuestsRank = tavern.HasGuestsRankPrice = true;
    tavern.IsItemMakingRank = tavern.HasItemMakingRankPrice = true;
    tavern.IsOrderMargin = tavern.IsProfitable = tavern.IsServable = true;
    tavern.HasRateBase = tavern.HasRevenue = tavern.HasRevenueScale = true;
    tavern.HasWorkersCapacityPrice = true;
    tavern.GuestsRankPriceAmount = CurrencyNumber(40);
    tavern.GuestsRankPriceCurrency = &gems;
    // The two rank prices get different player ranks, 3 and 4, so a Setup that mixed them up would
    // be caught.
    tavern.GuestsRankPricePlayerRank = 3;
    tavern.ItemMakingRankPricePlayerRank = 4;
    tavern.WorkersCapacityPricePrice = PriceInfo{CurrencyNumber(8), &gems};
    tavern.RevenueScaleValue = CurrencyNumber(1.25);

    PlacementEntity* placement = placements.CreateEntity();
    tavern.Setup(*placement);

    // A rank comes directly after the component it belongs to and before its price, but Workers
    // comes after WorkersCapacityPrice.
    const std::vector<std::string> expected{"GameObject",
                                            "Price",
                                            "BaseRevenue",
                                            "Guests",
                                            "GuestsRank",
                                            "GuestsRankPrice",
                                            "ItemMaking",
                                            "ItemMakingRank",
                                            "ItemMakingRankPrice",
                                            "ItemsStorage",
                                            "ItemsStorageEnsure",
                                            "OrderMargin",
                                            "Profitable",
                                            "RateBase",
                                            "Revenue",
                                            "RevenueScale",
                                            "Servable",
                                            "WorkersCapacityPrice",
                                            "Workers"};
    EXPECT_EQ(order.names, expected);
    // IsGuestsRank and IsItemMakingRank add ranks with a value, which start at 0, and not flags.
    EXPECT_EQ(placement->guestsRank()->Value, 0);
    EXPECT_EQ(placement->itemMakingRank()->Value, 0);
    EXPECT_EQ(placement->guestsRankPrice()->Amount, CurrencyNumber(40));
    EXPECT_EQ(placement->guestsRankPrice()->Currency, &gems);
    EXPECT_EQ(placement->guestsRankPrice()->PlayerRank, 3);
    EXPECT_EQ(placement->itemMakingRankPrice()->PlayerRank, 4);
    EXPECT_EQ(placement->workersCapacityPrice()->Price.Amount, CurrencyNumber(8));
    EXPECT_EQ(placement->workersCapacityPrice()->Price.Currency, &gems);
    EXPECT_EQ(placement->revenueScale()->Value, CurrencyNumber(1.25));
}

// Through the interface, Setup accepts an entity of whatever context, so the compiler cannot catch
// a wrong one and the check happens at run time.
TEST_F(PlacementDefinitionSetupTest, AnEntityOfAnotherContextIsRefusedBeforeAnythingIsAdded) {
    const Common::Interfaces::IScriptableEntity& definition = tavern;
    UnitEntity* unit = units.CreateEntity();

    EXPECT_THROW(definition.Setup(*unit), std::bad_cast);
    // The type is checked before the first component is added, so a refused entity is left as it
    // was.
    EXPECT_TRUE(unit->GetComponentIndices().empty());

    // The same call with a placement succeeds, so the refusal came from the entity's type and not
    // from the definition.
    PlacementEntity* placement = placements.CreateEntity();
    definition.Setup(*placement);
    EXPECT_TRUE(placement->hasGuests());
}

// Setup does not roll back. After the exception the entity keeps what was added up to that point,
// so a caller has to treat it as half set up.
TEST_F(PlacementDefinitionSetupTest, AComponentAlreadyPresentStopsSetupThere) {
    tavern.HasGameObject = true;
    tavern.HasBaseRevenue = true;
    tavern.BaseRevenueValue = CurrencyNumber(5);
    tavern.IsProfitable = true;
    PlacementEntity* placement = placements.CreateEntity();
    // Price is switched off, so BaseRevenue is the next addition after GameObject, and that is
    // where Setup meets this one.
    placement->AddBaseRevenue(CurrencyNumber(70));

    EXPECT_THROW(tavern.Setup(*placement), ecs::EntityAlreadyHasComponentException);

    // GameObject comes before BaseRevenue and stays; Guests and the flags after it never come.
    EXPECT_TRUE(placement->hasGameObject());
    // The value already there wins: 70 stays, and the definition's 5 is not written over it.
    EXPECT_EQ(placement->baseRevenue()->Value, CurrencyNumber(70));
    EXPECT_FALSE(placement->hasGuests());
    EXPECT_FALSE(placement->isProfitable());
}

}  // namespace
