// The shop panel of the shipped game: growing prices re-read by every button, a storable
// product's entry hidden for good, and a purchase the wallet can't pay changing nothing.
#include <string>
#include <vector>

#include "gen/game.hpp"
#include "meta_screen_fixture.hpp"

namespace meta_testing {
namespace {

const std::string kShop = "Canvas/Strategy/Meta/Shop/Panel/Scroll/Content/";
const std::string kWooden = kShop + "Woodenchest/Buy";
const std::string kIron = kShop + "Ironchest/Buy";
const std::string kBundle = kShop + "Starterbundle";

class ShopScreenTest : public MetaScreenTest {
protected:
    void OpenShop() {
        ASSERT_TRUE(Tap("Canvas/Strategy/TavernScreens/NavBar/Shop").ok());
        Frames(10);
        ASSERT_TRUE(Shown("Canvas/Strategy/Meta/Shop/Panel"));
    }
    std::string PriceOf(const std::string& button) { return TextOf(button + "/Price/Text"); }
};

TEST_F(ShopScreenTest, AGrowingPriceIsReadAgainByEveryButtonAfterEachPurchase) {
    // The iron chest grows from 100 gems with base 1.5: 100, then 225, then 337.5.
    Start({{"product.iron_chest", "_price", {{"Amount", 100}, {"Currency", "item.gems"}}}});
    SetBalance("item.gems", 10000);
    OpenShop();
    EXPECT_EQ(PriceOf(kIron), "100");
    EXPECT_EQ(PriceOf(kWooden), "10");

    // Another button's label is spoilt behind its back: each purchase makes it read its price.
    for (const char* expected : {"225", "338"}) {
        Find(kWooden + "/Price/Text")->GetComponent<ui::Text>()->SetText("stale");
        ASSERT_TRUE(Tap(kIron).ok());
        DismissReveals();
        EXPECT_EQ(PriceOf(kIron), expected);
        EXPECT_EQ(PriceOf(kWooden), "10");
    }
    EXPECT_DOUBLE_EQ(Balance("item.gems"), 10000 - 100 - 225);
    EXPECT_TRUE(GameErrors().empty()) << GameErrors().front();
}

TEST_F(ShopScreenTest, AStorableProductsEntryHidesOnceBoughtAndStaysHiddenAfterALoad) {
    Start();
    SetBalance("item.gems", 500);
    OpenShop();
    ASSERT_TRUE(Shown(kBundle));
    ASSERT_TRUE(Tap(kBundle + "/Buy").ok());
    DismissReveals();
    EXPECT_FALSE(Shown(kBundle));
    EXPECT_TRUE(Shown(kShop + "Woodenchest")) << "other entries stay";

    Restart();
    OpenShop();
    EXPECT_FALSE(Shown(kBundle)) << "the record is saved with the player";
    EXPECT_TRUE(Shown(kShop + "Ironchest"));
}

// Sold once means once however fast it is tapped: the entry hides only later in the frame.
TEST_F(ShopScreenTest, TwoTapsOnAStorableProductInOneFrameBuyItOnce) {
    Start();
    SetBalance("item.gems", 500);
    OpenShop();
    const double gold = Balance("item.gold");
    ASSERT_TRUE(driver().Click(kBundle + "/Buy").ok());
    ASSERT_TRUE(driver().Click(kBundle + "/Buy").ok());
    Frames(2);
    DismissReveals();
    EXPECT_DOUBLE_EQ(Balance("item.gems"), 500 - 10 + 25) << "one bundle of 25 gems for 10";
    EXPECT_DOUBLE_EQ(Balance("item.gold"), gold + 1000);
    EXPECT_FALSE(Shown(kBundle));
}

TEST_F(ShopScreenTest, APurchaseTheWalletCantPayShowsTheNoticeAndChangesNothing) {
    Start();
    SetBalance("item.gems", 5);
    SetBalance("item.gold", 50);
    OpenShop();
    const std::vector<std::string> buttons = {kWooden, kIron, kBundle + "/Buy"};
    std::vector<std::string> prices;
    for (const std::string& button : buttons) {
        prices.push_back(PriceOf(button));
    }
    // The player's own items: the guests' orders come and go meanwhile.
    auto owned = [this] {
        std::size_t count = 0;
        for (InventoryEntity* item : contexts().inventory().GetEntities()) {
            count +=
                item->hasPlayer() && item->player()->Entity == contexts().player().localEntity()
                    ? 1
                    : 0;
        }
        return count;
    };
    const std::size_t items = owned();
    const std::size_t games = contexts().game().count();

    for (const std::string& button : buttons) {
        ASSERT_TRUE(Tap(button).ok()) << button;
        EXPECT_TRUE(Shown("Canvas/Strategy/Notice"));
        // One notice for every price: the iron chest's is in gold, the others' in gems.
        EXPECT_EQ(TextOf("Canvas/Strategy/Notice/Message"), "You cannot afford that yet.")
            << button;
        ASSERT_TRUE(Tap("Canvas/Strategy/Notice/Success").ok());
        Frames(10);
    }
    EXPECT_DOUBLE_EQ(Balance("item.gems"), 5);
    EXPECT_DOUBLE_EQ(Balance("item.gold"), 50);
    EXPECT_EQ(owned(), items);
    EXPECT_EQ(contexts().game().count(), games) << "no loot state was made";
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(PriceOf(buttons[i]), prices[i]) << buttons[i];
    }
}

TEST_F(ShopScreenTest, TheDescriptionNoticeNamesTheProductWithDoneAsItsOnlyButton) {
    Start();
    OpenShop();
    ASSERT_TRUE(Tap(kShop + "Ironchest/Info").ok());
    EXPECT_EQ(TextOf("Canvas/Strategy/Notice/Title"), "Iron chest");
    EXPECT_EQ(TextOf("Canvas/Strategy/Notice/Message"), "Each one costs more than the last.");
    EXPECT_EQ(TextOf("Canvas/Strategy/Notice/Success/Label"), "Done");
    EXPECT_FALSE(Shown("Canvas/Strategy/Notice/Cancel"));
}

}  // namespace
}  // namespace meta_testing
