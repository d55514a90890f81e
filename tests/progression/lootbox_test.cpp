// Lootbox opens with set generator states: the weighted walk, the counters, pity, the
// fall-back to lower rarities, the kind of item, and one generator for a whole grant.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "gen/game.hpp"
#include "progression/loot/lootbox.hpp"
#include "progression/shop/bundle_product.hpp"
#include "tavern/rarity_type.hpp"
#include "tests/progression/meta_fixture.hpp"

namespace tavern::testing {
namespace {

using Counters = Lootbox::Counters;
// The box data writes rarities as numbers: 0 is Simple, 1 Rare, 2 Epic and 3 Legendary.
constexpr BasicRarityType kSimple = BasicRarityType::Simple;
constexpr BasicRarityType kRare = BasicRarityType::Rare;
constexpr BasicRarityType kEpic = BasicRarityType::Epic;
constexpr BasicRarityType kLegendary = BasicRarityType::Legendary;

// The first box lists its chances out of order, so the walk has to sort them. A _lootType of 1
// gives units only, while 0 allows both units and equipment and leaves the choice to
// _equipmentChance. An _assureItems entry makes its rarity due once its counter has reached
// UsageCount.
constexpr const char* kBoxes = R"([
  {"type": "Lootbox", "id": "loot.box", "fields": {"_id": "box", "_lootType": 1, "_chances": [
    {"Rarity": 2, "Chance": 0.05}, {"Rarity": 0, "Chance": 0.7}, {"Rarity": 1, "Chance": 0.25}]}},
  {"type": "Lootbox", "id": "loot.pity", "fields": {"_id": "pity", "_lootType": 1,
    "_chances": [{"Rarity": 0, "Chance": 1.0}, {"Rarity": 2, "Chance": 0.0}],
    "_assureItems": [{"Rarity": 2, "UsageCount": 9}]}},
  {"type": "Lootbox", "id": "loot.two_pities", "fields": {"_id": "two_pities", "_lootType": 1,
    "_chances": [{"Rarity": 0, "Chance": 1.0}, {"Rarity": 1, "Chance": 0.0}, {"Rarity": 2, "Chance": 0.0}],
    "_assureItems": [{"Rarity": 1, "UsageCount": 2}, {"Rarity": 2, "UsageCount": 2}]}},
  {"type": "Lootbox", "id": "loot.legendary", "fields": {"_id": "legendary", "_lootType": 1,
    "_chances": [{"Rarity": 3, "Chance": 1.0}, {"Rarity": 0, "Chance": 0.0}]}},
  {"type": "Lootbox", "id": "loot.no_equipment", "fields": {"_id": "no_equipment", "_lootType": 0,
    "_equipmentChance": 0, "_chances": [{"Rarity": 1, "Chance": 1.0}]}},
  {"type": "Lootbox", "id": "loot.all_equipment", "fields": {"_id": "all_equipment", "_lootType": 0,
    "_equipmentChance": 1, "_chances": [{"Rarity": 1, "Chance": 1.0}]}},
  {"type": "CurrencyLoot", "id": "loot.gold", "fields": {"_id": "gold", "_item": {"Amount": 1, "Currency": "item.gold"}}},
  {"type": "BundleProduct", "id": "product.two_boxes", "fields": {"_id": "two_boxes",
    "_price": {"Amount": 1, "Currency": "item.gems"}, "_loots": ["loot.box", "loot.box"]}}
])";

class LootboxTest : public MetaFixture {
protected:
    LootboxTest() { StartMeta(kBoxes); }

    // Finds the entity that carries a box's counters, looked up by the loot's address. It is null
    // until the box has been opened or a test has made the entity by hand.
    GameEntity* BoxEntity(const char* id) {
        return GetEntityWithLootItem(contexts.game(), &Loot(id));
    }
    Counters CountersOf(const char* id) {
        GameEntity* box = BoxEntity(id);
        // A box never opened and one without counters both read as empty, so comparisons need no
        // special case.
        return box != nullptr && box->hasLootboxCounters() ? box->lootboxCounters()->Values
                                                           : Counters{};
    }
    BasicRarityType GradeOf(const GameEventEntity& event) {
        // Looks at the first gain only, so the event must have a result with at least one item.
        return (*event.takeLootResult()->Items.begin())
            ->asset()
            ->Value->RarityValue->BasicRarityType();
    }
};

TEST_F(LootboxTest, TheRollWalksTheChancesAsWeightsHighestFirstAndCountsTheMisses) {
    // First fractions 0.7, 0.8 and 0.96 (0.96 - 0.7 - 0.25 = 0.01 <= 0.05).
    struct Case {
        std::uint32_t state;
        BasicRarityType rarity;
        Counters after;
    };
    // The chances are walked as 0.7, 0.25 and 0.05. A fraction of 0.7 stays within the first and
    // gives Simple; 0.8 leaves 0.1 after it, within 0.25, and gives Rare. The rolled rarity then
    // has no counter, and the box's other rarities each go up by one.
    const Case cases[] = {
        {3006476800U, kSimple, {{kEpic, 1}, {kRare, 1}}},
        {3435973632U, kRare, {{kEpic, 1}, {kSimple, 1}}},
        {4123168768U, kEpic, {{kSimple, 1}, {kRare, 1}}},
    };
    for (const Case& c : cases) {
        // Counters carry over between opens, so the entity is removed to let each case start from
        // nothing.
        if (GameEntity* box = BoxEntity("loot.box")) {
            box->Destroy();
        }
        GameEventEntity& event = TakeWithState(Loot("loot.box"), c.state);
        ASSERT_EQ(event.takeLootResult()->Items.size(), 1U) << c.state;
        EXPECT_EQ(GradeOf(event), c.rarity) << c.state;
        EXPECT_EQ(CountersOf("loot.box"), c.after) << c.state;
        EXPECT_TRUE((*event.takeLootResult()->Items.begin())->asset()->Value->HasUnit);
    }
}

TEST_F(LootboxTest, TheTenthOpenWithoutEpicIsEpicWithoutARarityDraw) {
    // Epic has a chance of 0, so these nine opens give Simple whatever their states, and each adds
    // one to Epic's counter until it reaches the UsageCount of 9.
    for (int open = 0; open < 9; ++open) {
        EXPECT_EQ(GradeOf(TakeWithState(Loot("loot.pity"), 1234567U + open)), kSimple);
    }
    EXPECT_EQ(CountersOf("loot.pity"), (Counters{{kEpic, 9}}));

    SeededRandom random(99999U);
    SeededRandom oneStep = random;
    // A single index draw stands for choosing the item. Had the due open also rolled a rarity, the
    // real generator would be further on than this copy.
    oneStep.NextIndex(2);
    GameEventEntity& event = Loot("loot.pity").TakeLoot(contexts, player(), random, nullptr);
    EXPECT_EQ(GradeOf(event), kEpic);
    EXPECT_EQ(random, oneStep) << "only the item was drawn";
    // The assured open clears Epic's counter and starts one for Simple, just as a rolled Epic
    // would.
    EXPECT_EQ(CountersOf("loot.pity"), (Counters{{kSimple, 1}}));
}

TEST_F(LootboxTest, OfTwoDuePitiesTheHigherRarityWinsAndTheOtherComesNext) {
    GameEntity* box = contexts.game().CreateEntity();
    box->AddLootItem(&Loot("loot.two_pities"));
    // Both counters are set straight to their UsageCount of 2, so both rarities are due on the
    // very next open.
    box->AddLootboxCounters(Counters{{kRare, 2}, {kEpic, 2}});
    EXPECT_EQ(GradeOf(TakeWithState(Loot("loot.two_pities"), 5U)), kEpic);
    // Rare was due but not given, so it counts as one more miss, going from 2 to 3. It stays due,
    // as 3 is still at least 2, and wins the next open once Epic's counter is gone.
    EXPECT_EQ(CountersOf("loot.two_pities"), (Counters{{kSimple, 1}, {kRare, 3}}));
    EXPECT_EQ(GradeOf(TakeWithState(Loot("loot.two_pities"), 5U)), kRare);
}

TEST_F(LootboxTest, ALegendaryRollWithoutLegendaryUnitsGivesAnEpicUnit) {
    GameEventEntity& event = TakeWithState(Loot("loot.legendary"), 5U);
    EXPECT_EQ(GradeOf(event), kEpic);
    EXPECT_TRUE((*event.takeLootResult()->Items.begin())->asset()->Value->HasUnit);
    // The counters follow the rolled rarity and not the item given: Legendary has none, as if it
    // had been granted. Epic is not among this box's chances, so the Epic unit leaves no trace.
    EXPECT_EQ(CountersOf("loot.legendary"), (Counters{{kSimple, 1}}));
}

TEST_F(LootboxTest, ABoxOfBothKindsFollowsItsEquipmentChance) {
    // The states lie at the bottom, middle and top of the range, to show that a chance of 0 or 1
    // holds whatever is drawn.
    for (std::uint32_t state : {1U, 2147483648U, 4294967040U}) {
        const InventoryEntity* unit =
            *TakeWithState(Loot("loot.no_equipment"), state).takeLootResult()->Items.begin();
        EXPECT_TRUE(unit->asset()->Value->HasUnit) << state;
        const InventoryEntity* equipment =
            *TakeWithState(Loot("loot.all_equipment"), state).takeLootResult()->Items.begin();
        EXPECT_EQ(equipment->asset()->Value->id(), "item.eq.r") << state;
    }
}

TEST_F(LootboxTest, OneIndexSeedsOneGeneratorForTheWholeGrant) {
    engine->random().Seed(7);
    engine::Random copy(7);
    // Repeats the seeding of a grant with a twin of the engine's generator, leaving the engine's
    // own number unused for the purchase below.
    SeededRandom expected = SeededRandom::FromIndex(copy.NextUInt());
    std::vector<BasicRarityType> rarities;
    for (int open = 0; open < 2; ++open) {
        // Both opens share one generator, so the second goes on where the first stopped. Counters
        // carry over as well, just as they will in the purchase.
        GameEventEntity& event = Loot("loot.box").TakeLoot(contexts, player(), expected, nullptr);
        rarities.push_back(GradeOf(event));
    }
    // The trial opens left counters behind. Without this the purchase would start from other
    // counters than they did.
    BoxEntity("loot.box")->Destroy();
    // The list is copied before the loop, because destroying events changes the set it was read
    // from. With these events gone, the loop further down sees only those of the purchase.
    const std::vector<GameEventEntity*> taken = contexts.gameEvent().GetEntities();
    for (GameEventEntity* event : taken) {
        event->Destroy();
    }

    // The product costs 1 gem, so this balance covers it.
    SetBalance("item.gems", 10);
    Asset<Meta::BundleProduct>("product.two_boxes").OnPurchase(contexts, player(), *engine);
    std::vector<BasicRarityType> bought;
    for (GameEventEntity* event : contexts.gameEvent().GetEntities()) {
        // Each of the two boxes makes its own event with one gain, and the events are read in the
        // order the boxes were opened.
        EXPECT_EQ(event->takeLootResult()->Items.size(), 1U);
        bought.push_back(GradeOf(*event));
    }
    // Equal lists need the purchase to take one index for both boxes. A new seed for the second
    // box would give it a generator that does not continue from the first.
    EXPECT_EQ(bought, rarities) << "two events, drawn from one generator";
}

}  // namespace
}  // namespace tavern::testing
