/*
 * Checks how new units get their starting values and how units made from inventory cards are
 * linked to those cards. InitUnitSystem fills in what a unit lacks: level, rank, seed, generator
 * and a guest's energy. CreateCardItemUnitSystem makes one unit for each primary card, and
 * UpdateFromCardItemSystem copies the card's level, rank and rarity to its unit. The last test
 * runs the initial values before the card's values, an order that the expected events depend on.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "gen/inventory.hpp"
#include "model/assets/unit_scriptable_entity.hpp"
#include "tavern/rarity_type.hpp"
#include "tavern/seeded_random.hpp"
#include "tavern/units/create_card_item_unit_system.hpp"
#include "tavern/units/init_unit_system.hpp"
#include "tavern/units/update_from_card_item_system.hpp"
#include "tests/tavern/units/units_fixture.hpp"

namespace {

using Core::Systems::Unit::CreateCardItemUnitSystem;
using Core::Systems::Unit::InitUnitSystem;
using Core::Systems::Unit::UpdateFromCardItemSystem;

constexpr const char* kAssets = R"([
  {"type": "Template", "id": "prefab.worker", "root": {"name": "Worker"}},
  {"type": "UnitScriptableEntity", "id": "unit.guest",
   "fields": {"IsGuest": true, "MovementSpeedValue": 2}},
  {"type": "UnitScriptableEntity", "id": "unit.tired",
   "fields": {"IsGuest": true, "HasEnergy": true, "EnergyValue": 7}},
  {"type": "UnitScriptableEntity", "id": "unit.worker",
   "fields": {"HasGameObject": true, "GameObjectTarget": "prefab.worker", "HasWorker": true,
              "HasSeed": true, "SeedValue": 12345}}
])";

class UnitInitTest : public tavern::testing::UnitsFixture {
protected:
    UnitInitTest() { LoadAssets(kAssets); }

    UnitEntity* Unit(const char* id) {
        UnitEntity* unit = contexts.unit().CreateEntity();
        const auto& data = Asset<UnitScriptableEntity>(id);
        // Setup puts the asset's components on the unit, so a worker arrives with its seed and a
        // tired guest with its energy before init runs.
        data.Setup(*unit);
        unit->AddAsset(&data);
        return unit;
    }

    InventoryEntity* Card(PlayerEntity& owner, const char* unit, bool primary = true) {
        InventoryEntity* card = contexts.inventory().CreateEntity();
        card->AddPlayer(&owner);
        card->AddUnit(&Asset<UnitScriptableEntity>(unit));
        card->isPrimaryItem(primary);
        return card;
    }

    std::vector<UnitEntity*> Units() { return contexts.unit().GetEntities(); }

    // Built before the test body creates units, so it is there for all of them.
    InitUnitSystem init{contexts, *engine};
};

TEST_F(UnitInitTest, NewUnitsGetLevelRankSeedAndTheirOwnGenerator) {
    UnitEntity* drawn = Unit("unit.guest");
    UnitEntity* seeded = Unit("unit.worker");
    UnitEntity* levelled = Unit("unit.guest");
    levelled->AddLevel(4);
    levelled->AddRank(2);
    // A seed of 0 is a seed that was set and must not be replaced by a drawn one.
    levelled->AddSeed(0);
    // The seed draw, then the guests' energies.
    engine->random().Script({0.0F, 0.0F, 1.0F});

    init.Execute();

    EXPECT_EQ(drawn->level()->Value, 1);
    EXPECT_EQ(drawn->rank()->Value, 1);
    // A draw of 0.0 gives the lowest int, -2147483648, which is stored unsigned as 2147483648.
    EXPECT_EQ(drawn->seed()->Value, static_cast<std::uint32_t>(std::numeric_limits<int>::min()));
    EXPECT_EQ(drawn->random()->Value, SeededRandom::FromIndex(drawn->seed()->Value));
    EXPECT_EQ(seeded->seed()->Value, 12345u);
    // Exact states are expected for the fixed seeds, so a change in how a seed becomes a generator
    // state shows up here.
    EXPECT_EQ(seeded->random()->Value.State(), 998657362u);
    EXPECT_EQ(levelled->level()->Value, 4);
    EXPECT_EQ(levelled->rank()->Value, 2);
    EXPECT_EQ(levelled->random()->Value.State(), 1349503032u);
}

TEST_F(UnitInitTest, GuestsWithoutEnergyGetOneToThree) {
    UnitEntity* lowest = Unit("unit.guest");
    UnitEntity* highest = Unit("unit.guest");
    UnitEntity* own = Unit("unit.tired");
    UnitEntity* worker = Unit("unit.worker");
    // Each unit draws its seed before its energy, and the units are handled in the order they were
    // created. The ends of the range, 0.0 and 1.0, give exactly 1 and 3.
    engine->random().Script({0.5F, 0.0F, 0.5F, 1.0F});  // seed, energy, seed, energy
    init.Execute();

    EXPECT_FLOAT_EQ(lowest->energy()->Value, InitUnitSystem::DefaultUnitEnergyMin);
    EXPECT_FLOAT_EQ(highest->energy()->Value, InitUnitSystem::DefaultUnitEnergyMax);
    EXPECT_TRUE(lowest->energy()->Visited.empty());
    EXPECT_FLOAT_EQ(own->energy()->Value, 7.0F);
    EXPECT_FALSE(worker->hasEnergy());

    // Without a script the draws are free, so only the range can be checked.
    std::vector<UnitEntity*> guests;
    for (int i = 0; i < 50; ++i) {
        guests.push_back(Unit("unit.guest"));
    }
    init.Execute();
    for (UnitEntity* guest : guests) {
        EXPECT_GE(guest->energy()->Value, 1.0F);
        EXPECT_LE(guest->energy()->Value, 3.0F);
    }
}

TEST_F(UnitInitTest, EveryPrimaryCardHasOneUnitWithoutSceneObject) {
    CreateCardItemUnitSystem create{contexts};
    PlayerEntity& player = LocalPlayer();
    InventoryEntity* first = Card(player, "unit.worker");
    InventoryEntity* second = Card(player, "unit.worker");
    // Not a primary item, so it must get no unit, although its owner and asset are the same as for
    // the others.
    InventoryEntity* copy = Card(player, "unit.worker", false);

    create.Execute();

    ASSERT_EQ(Units().size(), 2u);
    for (InventoryEntity* card : {first, second}) {
        ASSERT_TRUE(card->hasTargetUnit());
        UnitEntity* unit = card->targetUnit()->Value;
        EXPECT_EQ(unit->cardItem()->Item, card);
        EXPECT_EQ(unit->asset()->Value, &Asset<UnitScriptableEntity>("unit.worker"));
        EXPECT_TRUE(unit->hasWorker());
        // The asset names a prefab, but a card's unit is made without it; the other components,
        // such as Worker, are still set.
        EXPECT_FALSE(unit->hasGameObject());
    }
    EXPECT_NE(first->targetUnit()->Value, second->targetUnit()->Value);
    EXPECT_FALSE(copy->hasTargetUnit());

    // A card that already has its unit is only linked again.
    UnitEntity* unit = first->targetUnit()->Value;
    // The unit still names the card in its CardItem. The system has to find it that way and
    // restore the link without making a third unit.
    first->RemoveTargetUnit();
    create.Execute();
    EXPECT_EQ(Units().size(), 2u);
    EXPECT_EQ(first->targetUnit()->Value, unit);
}

TEST_F(UnitInitTest, ACardUnitTakesTheCardsValuesAfterItsDefaults) {
    UpdateFromCardItemSystem update{contexts};
    PlayerEntity& player = LocalPlayer();
    // Only the address is compared, so the value needs no content.
    RarityType rarity;
    InventoryEntity* card = Card(player, "unit.worker");
    card->AddLevel(4);
    card->AddRank(1);
    card->AddRarity(&rarity);
    UnitEntity* unit = Unit("unit.worker");
    unit->AddCardItem(card);

    int levelEvents = 0;
    int rankEvents = 0;
    int rarityEvents = 0;
    // The inner lambda refers to the counter passed in, not to the parameter, so it stays valid
    // after this call returns. The counters are declared before the subscriptions and so outlive
    // them.
    auto count = [](int& counter) { return [&counter](auto&, auto*, int, auto*) { ++counter; }; };
    auto levels =
        contexts.unit().GetGroup(UnitMatcher::Level()).OnEntityAdded.Subscribe(count(levelEvents));
    auto ranks =
        contexts.unit().GetGroup(UnitMatcher::Rank()).OnEntityAdded.Subscribe(count(rankEvents));
    auto rarities = contexts.unit()
                        .GetGroup(UnitMatcher::Rarity())
                        .OnEntityAdded.Subscribe(count(rarityEvents));

    // Init has to come first: it adds level 1, which the card's 4 then replaces, making two
    // events. In the other order it would find a level already there and keep it.
    init.Execute();  // level and rank 1
    update.Execute();

    EXPECT_EQ(unit->level()->Value, 4);
    EXPECT_EQ(unit->rank()->Value, 1);
    EXPECT_EQ(unit->rarity()->Value, &rarity);
    EXPECT_EQ(levelEvents, 2);  // added, replaced
    EXPECT_EQ(rankEvents, 1);   // added only: the card's rank is the same
    EXPECT_EQ(rarityEvents, 1);

    // Replacing the card with itself is enough to trigger the update. Level 4 and rank 1 already
    // match, so they raise no event.
    unit->ReplaceCardItem(card);
    update.Execute();
    EXPECT_EQ(levelEvents, 2);
    EXPECT_EQ(rankEvents, 1);
    EXPECT_EQ(rarityEvents, 2);  // replaced even though it is the same
}

}  // namespace
