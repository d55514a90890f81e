// The loot kinds taken with set generator states, the loot event, and the give of each kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gen/player.hpp"
#include "platform/engine/log.hpp"
#include "progression/loot/currency_loot.hpp"
#include "progression/loot/dungeon_leveling_currency_loot.hpp"
#include "tests/progression/meta_fixture.hpp"

namespace tavern::testing {
namespace {

// The tests take this loot with chosen generator states and read the gains from the resulting
// events. The three random tables hold the same entries in different orders, "only_epic" offers
// nothing below Epic, and "empty" has no items at all. Sword and pieces both ask for a count of 4
// and differ only in the item they name.
constexpr const char* kLoot = R"([
  {"type": "CurrencyLoot", "id": "loot.gold_1", "fields": {"_id": "gold_1", "_item": {"Amount": 1, "Currency": "item.gold"}}},
  {"type": "CurrencyLoot", "id": "loot.gold_5", "fields": {"_id": "gold_5", "_item": {"Amount": 5, "Currency": "item.gold"}}},
  {"type": "CurrencyLoot", "id": "loot.gold_10", "fields": {"_id": "gold_10", "_item": {"Amount": 10, "Currency": "item.gold"}}},
  {"type": "LootRandom", "id": "loot.random_a", "fields": {"_id": "random_a", "_items": [
    {"Item": "loot.gold_1", "Chance": 0.1}, {"Item": "loot.gold_5", "Chance": 0.5}, {"Item": "loot.gold_10", "Chance": 1.0}]}},
  {"type": "LootRandom", "id": "loot.random_b", "fields": {"_id": "random_b", "_items": [
    {"Item": "loot.gold_10", "Chance": 1.0}, {"Item": "loot.gold_1", "Chance": 0.1}, {"Item": "loot.gold_5", "Chance": 0.5}]}},
  {"type": "LootRandom", "id": "loot.random_c", "fields": {"_id": "random_c", "_items": [
    {"Item": "loot.gold_5", "Chance": 0.5}, {"Item": "loot.gold_10", "Chance": 1.0}, {"Item": "loot.gold_1", "Chance": 0.1}]}},
  {"type": "LootRandomItemsByRarity", "id": "loot.by_rarity", "fields": {"_id": "by_rarity",
    "_items": ["item.card.s1", "item.card.r1", "item.card.e1"], "_rarityChances": [1, 0.3, 0.1]}},
  {"type": "LootRandomItemsByRarity", "id": "loot.only_epic", "fields": {"_id": "only_epic",
    "_items": ["item.card.e1"], "_rarityChances": [1, 0.3, 0.1]}},
  {"type": "DungeonLevelingCurrencyLoot", "id": "loot.dungeon", "fields": {"_id": "dungeon",
    "_item": {"Amount": 100, "Currency": "item.gold"}, "_multiplier": 1.5}},
  {"type": "BundleLoot", "id": "loot.bundle", "fields": {"_id": "bundle", "_items": ["loot.gold_1", "loot.gold_5"]}},
  {"type": "BundleLoot", "id": "loot.empty", "fields": {"_id": "empty"}},
  {"type": "LootInventoryItem", "id": "loot.sword", "fields": {"_id": "sword", "_item": "item.eq.r", "_count": 4}},
  {"type": "LootInventoryItem", "id": "loot.pieces", "fields": {"_id": "pieces", "_item": "item.piece.e1", "_count": 4}},
  {"type": "LootByNum", "id": "loot.three_random", "fields": {"_id": "three_random", "_item": "loot.random_a", "_count": 3}}
])";

class LootKindsTest : public MetaFixture {
protected:
    LootKindsTest() { StartMeta(kLoot); }

    // The amounts of currency the event granted, in order.
    static std::vector<double> Amounts(const GameEventEntity& event) {
        std::vector<double> amounts;
        // An event without a result gives an empty list, so a loot that granted nothing can be
        // compared like any other.
        if (event.hasTakeLootResult()) {
            for (const InventoryEntity* item : event.takeLootResult()->Items) {
                // Reads the currency of each gain unchecked, so use this only for events whose
                // gains are all currency.
                amounts.push_back(item->currency()->Value.Value());
            }
        }
        return amounts;
    }
};

TEST_F(LootKindsTest, LootRandomPicksByThresholdWhateverTheOrderOfItsEntries) {
    // States whose first fraction is 0.05, 0.3 and 0.7.
    struct Case {
        std::uint32_t state;
        double amount;
    };
    // Chances are thresholds on one scale, not weights: the lowest one above the fraction wins.
    // 0.05 is under 0.1 and gives 1 gold, 0.3 is under 0.5 and gives 5, and 0.7 is only under 1.0
    // and gives 10. The 5 gold entry therefore covers the 0.4 between 0.1 and 0.5.
    const Case cases[] = {{214748160U, 1}, {1288489984U, 5}, {3006477312U, 10}};
    for (const char* id : {"loot.random_a", "loot.random_b", "loot.random_c"}) {
        for (const Case& c : cases) {
            GameEventEntity& event = TakeWithState(Loot(id), c.state);
            EXPECT_EQ(Amounts(event), std::vector<double>{c.amount}) << id << " state " << c.state;
            // The event names the random table that was taken, not the currency loot picked from
            // it.
            EXPECT_EQ(event.takeLoot()->Item, &Loot(id));
        }
    }
}

TEST_F(LootKindsTest, LootRandomItemsByRarityDrawsTheRarityThenTheItem) {
    // First fractions 0.05, 0.2 and 0.5: Epic, Rare, Simple; entry 0 of the chances is never read.
    const std::pair<std::uint32_t, const char*> cases[] = {
        {214748160U, "item.card.e1"}, {858993664U, "item.card.r1"}, {2147483648U, "item.card.s1"}};
    // The rarest fitting chance wins: 0.05 is within Epic's 0.1, 0.2 misses that but is within
    // Rare's 0.3, and 0.5 misses both and falls to Simple. There is one card of each rarity, so
    // the second draw cannot change the outcome.
    for (const auto& [state, card] : cases) {
        GameEventEntity& event = TakeWithState(Loot("loot.by_rarity"), state);
        EXPECT_EQ(Granted(event), std::vector<std::string>{card}) << state;
        const InventoryEntity* gain = *event.takeLootResult()->Items.begin();
        // The gain is marked as a give, counts one card and names the player who receives it.
        EXPECT_TRUE(gain->isGive());
        EXPECT_EQ(gain->count()->Value, 1);
        EXPECT_EQ(gain->player()->Entity, &player());
    }
}

TEST_F(LootKindsTest, DungeonLootGrowsWithTheReceiversDungeonLevel) {
    // The cast gives access to Item, which the loop calls on this kind of loot. Being a cast to a
    // reference, it throws if the asset is of another type.
    const auto& loot = dynamic_cast<const DungeonLevelingCurrencyLoot&>(Loot("loot.dungeon"));
    struct Case {
        int level;  // 0: the player has no dungeon level
        double amount;
    };
    // The amount is 100 times 1.5 to the power of level minus one: level 3 gives 100 * 1.5 * 1.5 =
    // 225 and level 1 gives 100. A player without a level counts as level 1. That case comes last,
    // after levels have been set, so the component really has to be removed.
    for (const Case& c : {Case{1, 100}, Case{3, 225}, Case{0, 100}}) {
        if (c.level == 0) {
            // Removal is asked for only when the component is there.
            if (player().hasDungeonLevel()) {
                player().RemoveDungeonLevel();
            }
        } else {
            player().ReplaceDungeonLevel(c.level);
        }
        EXPECT_EQ(Amounts(TakeWithState(loot, 1U)), std::vector<double>{c.amount}) << c.level;
        // The amount that Item reports for a preview must equal the amount granted.
        EXPECT_EQ(loot.Item(contexts).Amount.Value(), c.amount) << c.level;
    }
}

TEST_F(LootKindsTest, ABundleIsOneEventHoldingEveryGainAndAnEmptyOneStillMakesItsEvent) {
    GameEventEntity& event = TakeWithState(Loot("loot.bundle"), 7U);
    EXPECT_EQ(event.takeLoot()->Item, &Loot("loot.bundle"));
    EXPECT_EQ(event.takeLoot()->Player, &player());
    // The gains keep the order of the bundle's items.
    EXPECT_EQ(Amounts(event), (std::vector<double>{1, 5}));
    // The items inside the bundle must not make events of their own. This is counted before the
    // next take, which adds an event.
    EXPECT_EQ(contexts.gameEvent().GetEntities().size(), 1U);

    GameEventEntity& empty = TakeWithState(Loot("loot.empty"), 7U);
    // An empty bundle has no result component at all, not an empty list, so readers must ask
    // hasTakeLootResult first.
    EXPECT_FALSE(empty.hasTakeLootResult());

    // The gains reach the wallet in the frame, and the events are gone after it.
    const double gold = Balance("item.gold");
    Frames(1);
    // The balance rises by 1 + 5 from the bundle, and the empty event adds nothing.
    EXPECT_EQ(Balance("item.gold"), gold + 6);
    EXPECT_TRUE(contexts.gameEvent().GetEntities().empty());
}

TEST_F(LootKindsTest, AnItemIsCountedOnlyWhenItsTemplateCountsIt) {
    const InventoryEntity* sword =
        *TakeWithState(Loot("loot.sword"), 7U).takeLootResult()->Items.begin();
    // The loot asks for 4 here too, but this item's gain carries no count component, so reading
    // count without asking first would be wrong.
    EXPECT_FALSE(sword->hasCount());
    const InventoryEntity* pieces =
        *TakeWithState(Loot("loot.pieces"), 7U).takeLootResult()->Items.begin();
    EXPECT_EQ(pieces->count()->Value, 4);
}

TEST_F(LootKindsTest, RepetitionsDrawOnFromTheSameGenerator) {
    SeededRandom random(3006477312U);
    // The copy starts from the same state, so the test can replay the draws beside the loot.
    SeededRandom expected = random;
    GameEventEntity& event =
        Loot("loot.three_random").TakeLoot(contexts, player(), random, nullptr);
    std::vector<double> picks;
    for (int i = 0; i < 3; ++i) {
        const float x = expected.NextFraction();
        // Applies the thresholds of "random_a" by hand. The first fraction is 0.7, so the first
        // pick is 10.
        picks.push_back(x < 0.1f ? 1 : x < 0.5f ? 5 : 10);
    }
    EXPECT_EQ(Amounts(event), picks);
    // Equal end states show that three repetitions use three fractions and nothing more. A further
    // draw would shift whatever is taken next from the same generator.
    EXPECT_EQ(random, expected);
}

TEST_F(LootKindsTest, AGiveTheContentCannotMakeIsSkippedWithOneLineAndTheEventStays) {
    // Only an epic card to pick from; 0.5 draws Simple.
    engine->log().Clear();
    // The state is half the range, so the fraction is 0.5, above both 0.3 and 0.1.
    SeededRandom random(2147483648U);
    GameEventEntity* event = nullptr;
    {
        // The grant lives only in this block, while the event belongs to the contexts and is read
        // afterwards.
        Meta::LootGrant grant(*engine);
        // Replaces the grant's own seed, so the draw no longer depends on the engine's generator.
        grant.random() = random;
        event = &grant.Take(Loot("loot.only_epic"), contexts, player());
    }
    // No other rarity is tried in place of Simple: the event stays, without a result, and still
    // names its loot.
    EXPECT_FALSE(event->hasTakeLootResult());
    EXPECT_EQ(event->takeLoot()->Item, &Loot("loot.only_epic"));
    // The log was cleared at the start, so the count covers this take alone. The line has to name
    // the loot, so that its asset can be found.
    ASSERT_EQ(LogLines(engine::LogType::Warning).size(), 1U);
    EXPECT_NE(LogLines(engine::LogType::Warning)[0].find("loot.only_epic"), std::string::npos);
}

TEST_F(LootKindsTest, AGrantIsSeededFromOneIndexOfTheEnginesGenerator) {
    engine->random().Seed(42);
    Meta::LootGrant first(*engine);
    // A second generator with the same seed stands in for the engine's, and its first number must
    // be the index the grant used.
    engine::Random same(42);
    EXPECT_EQ(first.random(), SeededRandom::FromIndex(same.NextUInt()));
}

}  // namespace
}  // namespace tavern::testing
