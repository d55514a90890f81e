// The lootbox and new-card reveals of the shipped game: prizes one by one, a tap that
// fast-forwards before it moves on, the short amount of a currency prize, which reveal shows
// which card, and each prize's own skip window.
#include <string>

#include "meta_screen_fixture.hpp"
#include "platform/engine/playable_director.hpp"

namespace meta_testing {
namespace {

const std::string kLootbox = "Canvas/Strategy/Meta/LootboxReveal/Panel";
const std::string kNewCard = "Canvas/Strategy/Meta/NewCardReveal/Panel";
const std::string kShop = "Canvas/Strategy/Meta/Shop/Panel/Scroll/Content/";

// The starter bundle grants 1500 gold, 25 gems and 50 silver: three prizes, A, B and C.
const std::vector<AssetPatch> kThreePrizeBundle = {
    {"loot.gold_1000", "_item", {{"Amount", 1500}, {"Currency", "item.gold"}}},
    {"loot.starter_bundle", "_items", {"loot.gold_1000", "loot.gems_25", "loot.silver_50"}}};

class RevealScreensTest : public MetaScreenTest {
protected:
    void Buy(const std::string& entry) {
        SetBalance("item.gems", 500);
        ASSERT_TRUE(Tap("Canvas/Strategy/TavernScreens/NavBar/Shop").ok());
        Frames(10);
        ASSERT_TRUE(Tap(kShop + entry + "/Buy").ok());
    }
    std::string Prize() { return TextOf(kLootbox + "/Name"); }
    bool FastForwarded() {
        const auto* director = Find(kLootbox)->GetComponent<engine::PlayableDirector>();
        return !director->isPlaying() && director->time() == director->duration;
    }
    // A tap on the reveal's tap area, delivered in the next frame.
    void TapReveal(const std::string& panel) { ASSERT_TRUE(Tap(panel).ok()) << panel; }
};

TEST_F(RevealScreensTest, ALootboxBoughtInTheShopShowsItsPrizeOnlyInTheLootboxReveal) {
    Start();
    Buy("Woodenchest");
    ASSERT_TRUE(Shown(kLootbox));
    EXPECT_FALSE(Shown(kNewCard)) << "a card from a lootbox is the lootbox reveal's";
    EXPECT_FALSE(Prize().empty());
    EXPECT_TRUE(GameErrors().empty()) << GameErrors().front();
}

TEST_F(RevealScreensTest, ABundlesPrizesShowOneByOneAndTheScreenHidesWhenTheyAreDone) {
    Start(kThreePrizeBundle);
    Buy("Starterbundle");
    ASSERT_TRUE(Shown(kLootbox));
    EXPECT_EQ(Prize(), "Gold");
    EXPECT_EQ(TextOf(kLootbox + "/Icon/CurrencyIcon/Count"), "1.5K");
    EXPECT_FALSE(FastForwarded());

    TapReveal(kLootbox);
    EXPECT_TRUE(FastForwarded()) << "the first tap fast-forwards";
    EXPECT_EQ(Prize(), "Gold");
    TapReveal(kLootbox);
    EXPECT_EQ(Prize(), "Gems") << "the next one moves on";

    Wait(1.2f);
    TapReveal(kLootbox);
    EXPECT_EQ(Prize(), "Silver") << "after the timeout one tap moves on";
    Wait(1.2f);
    TapReveal(kLootbox);
    EXPECT_FALSE(Shown(kLootbox)) << "hidden once the queue is empty";
}

TEST_F(RevealScreensTest, EachPrizesSkipWindowLastsItsOwnTimeout) {
    // The first prize's window would end at 1 s; a skip at 0.2 s ends it, so the second
    // prize, shown at 0.4 s, keeps its window until 1.4 s.
    Start(kThreePrizeBundle);
    Buy("Starterbundle");
    ASSERT_EQ(Prize(), "Gold");
    Wait(0.2f - 2 * kFrame);
    TapReveal(kLootbox);
    Wait(0.2f - 2 * kFrame);
    TapReveal(kLootbox);
    ASSERT_EQ(Prize(), "Gems");
    Wait(0.7f - 2 * kFrame);
    TapReveal(kLootbox);
    EXPECT_EQ(Prize(), "Gems") << "the tap at 1.1 s fast-forwards the second prize";
    EXPECT_TRUE(FastForwarded());
}

TEST_F(RevealScreensTest, ACardMergedFromPiecesIsTheNewCardRevealsAndATapHidesIt) {
    Start();
    Give("item.piece.bard", 10);
    ASSERT_TRUE(Tap("Canvas/Strategy/TavernScreens/NavBar/Puzzles").ok());
    Frames(10);
    engine::GameObject* grid = Find("Canvas/Strategy/Meta/Puzzles/Panel/Grid");
    ASSERT_EQ(grid->transform().childCount(), 1);
    ASSERT_TRUE(Tap("Canvas/Strategy/Meta/Puzzles/Panel/Grid/" +
                    grid->transform().GetChild(0).gameObject().name() + "/View")
                    .ok());
    ASSERT_TRUE(Shown(kNewCard));
    EXPECT_FALSE(Shown(kLootbox));
    EXPECT_EQ(TextOf(kNewCard + "/Name"), "Bard");
    EXPECT_EQ(TextOf(kNewCard + "/Rarity"), "Epic");
    TapReveal(kNewCard);
    EXPECT_TRUE(Shown(kNewCard)) << "the first tap fast-forwards";
    TapReveal(kNewCard);
    EXPECT_FALSE(Shown(kNewCard));
}

}  // namespace
}  // namespace meta_testing
