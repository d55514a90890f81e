/*
 * Checks the rank, fuse and level cap rules of inventory entities. Card and Helmet build the two
 * kinds that the rules tell apart: a unit card, marked by its Unit component, and a piece of
 * equipment, marked by a slot on its asset. The parameterized test leaves out one component at a
 * time to show which ones fusing needs.
 */
#include "tests/tavern/formulas/formula_fixture.hpp"

namespace tavern::testing {
namespace {

class CardRulesTest : public FormulaTest {
protected:
    CardRulesTest() {
        // The base constructor has already loaded the rarity and currencies, so only the slot and
        // the two items are added here. The potion has no slot, which keeps it from counting as
        // equipment.
        Load(R"([{"type": "EquipmentSlot", "id": "slot.head", "fields": {"_id": "head"}},
                 {"type": "InventoryScriptableEntity", "id": "item.helmet", "fields": {"_id": "helmet", "_slot": "slot.head"}},
                 {"type": "InventoryScriptableEntity", "id": "item.potion", "fields": {"_id": "potion"}}])",
             "items.json");
    }

    InventoryEntity& Card(int rank, int level = 1) {
        InventoryEntity& card = *contexts().inventory().CreateEntity();
        card.AddAsset(&Get<InventoryScriptableEntity>("item.potion"));
        // The presence of the Unit component makes this a card; the rules tested here accept a
        // null unit.
        card.AddUnit(nullptr);
        card.AddRarity(epic());
        card.AddRank(rank);
        card.AddLevel(level);
        return card;
    }

    InventoryEntity& Helmet(int rank, int level = 1) {
        InventoryEntity& item = *contexts().inventory().CreateEntity();
        item.AddAsset(&Get<InventoryScriptableEntity>("item.helmet"));
        item.AddRarity(epic());
        item.AddRank(rank);
        item.AddLevel(level);
        return item;
    }
};

TEST_F(CardRulesTest, RankUpNeedsRankPlusTwoCardsUpToRankFive) {
    // The cards needed are the current rank plus two: 1 + 2 = 3 and 4 + 2 = 6.
    EXPECT_EQ(Card(1).NextRankCards(), 3);
    EXPECT_EQ(Card(4).NextRankCards(), 6);
    EXPECT_EQ(Card(5).MaxRank(), 5);
}

struct FuseCase {
    const char* label;
    bool unit;
    const char* asset;  // nullptr: no Asset
    bool rarity;
    bool rank;
    bool hasFuseValue;
};

// Found by googletest through the namespace of FuseCase, so that a failure shows the label and not
// the raw bytes of the struct.
void PrintTo(const FuseCase& c, std::ostream* os) {
    *os << c.label;
}

class FuseValueTest : public CardRulesTest, public ::testing::WithParamInterface<FuseCase> {};

// A card needs an asset and a rarity but no rank. Without a unit, the item needs a slot, a rarity
// and a rank.
TEST_P(FuseValueTest, WhatCanBeFused) {
    const FuseCase& c = GetParam();
    InventoryEntity& item = *contexts().inventory().CreateEntity();
    if (c.asset != nullptr) {
        item.AddAsset(&Get<InventoryScriptableEntity>(c.asset));
    }
    if (c.unit) {
        item.AddUnit(nullptr);
    }
    if (c.rarity) {
        item.AddRarity(epic());
    }
    if (c.rank) {
        item.AddRank(2);
    }
    EXPECT_EQ(item.HasFuseValue(), c.hasFuseValue);
}

INSTANTIATE_TEST_SUITE_P(
    Items, FuseValueTest,
    ::testing::Values(FuseCase{"UnitCard", true, "item.potion", true, false, true},
                      FuseCase{"RankedEquipment", false, "item.helmet", true, true, true},
                      FuseCase{"EquipmentWithoutRank", false, "item.helmet", true, false, false},
                      FuseCase{"RankedItemWithoutSlot", false, "item.potion", true, true, false},
                      FuseCase{"CardWithoutRarity", true, "item.potion", false, true, false},
                      FuseCase{"CardWithoutAsset", true, nullptr, true, true, false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(CardRulesTest, EquipmentFusesPerRankACardOnce) {
    // The epic rarity gives 40 gem. Equipment multiplies it by rank, 40 x 3 = 120, while a card of
    // rank 4 still gives 40.
    EXPECT_EQ(Helmet(3).FuseValue(), (PriceInfo{CurrencyNumber(120), gem()}));
    EXPECT_EQ(Card(4).FuseValue(), (PriceInfo{CurrencyNumber(40), gem()}));
}

TEST_F(CardRulesTest, LevelCapIsTheRarityStepTimesRankOrTheLevelAboveIt) {
    EXPECT_EQ(Card(2, 5).MaxLevel(), 20);
    EXPECT_EQ(Helmet(1, 10).MaxLevel(), 10);
    // The cap by rank would be 10 x 2 = 20, but the card is already at level 25, so the cap is its
    // own level.
    EXPECT_EQ(Card(2, 25).MaxLevel(), 25);
}

}  // namespace
}  // namespace tavern::testing
