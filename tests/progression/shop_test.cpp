// Purchases through the shop: growing prices, shared prices, refusals with the notice, and
// storable products.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "frame/notify_signal.hpp"
#include "gen/game.hpp"
#include "gen/player.hpp"
#include "progression/shop/i_shop.hpp"
#include "progression/shop/loot_product_item.hpp"
#include "progression/shop/product_item_empty.hpp"
#include "progression/shop/purchase_signal.hpp"
#include "tests/progression/meta_fixture.hpp"

namespace tavern::testing {
namespace {

// Products come in pairs on one loot: growing and same_loot both sell loot.gold, slow and fixed
// both sell loot.other. The tests read prices across such a pair, so moving a product to another
// loot changes what they prove. The absent _useIncreasedPrice on product.fixed and the absent
// _isStorable on product.bonus matter as much as the fields that are set.
constexpr const char* kShop = R"([
  {"type": "CurrencyLoot", "id": "loot.gold", "fields": {"_id": "gold", "_item": {"Amount": 7, "Currency": "item.gold"}}},
  {"type": "CurrencyLoot", "id": "loot.other", "fields": {"_id": "other", "_item": {"Amount": 1, "Currency": "item.gold"}}},
  {"type": "LootProductItem", "id": "product.growing", "fields": {"_id": "growing", "_storeId": "growing",
    "_price": {"Amount": 100, "Currency": "item.gems"}, "_item": "loot.gold",
    "_useIncreasedPrice": true, "_expBase": 1.5}},
  {"type": "LootProductItem", "id": "product.same_loot", "fields": {"_id": "same_loot", "_storeId": "same_loot",
    "_price": {"Amount": 100, "Currency": "item.gems"}, "_item": "loot.gold",
    "_useIncreasedPrice": true, "_expBase": 1.5}},
  {"type": "LootProductItem", "id": "product.slow", "fields": {"_id": "slow", "_storeId": "slow",
    "_price": {"Amount": 100, "Currency": "item.gems"}, "_item": "loot.other",
    "_useIncreasedPrice": true, "_expBase": 1.1}},
  {"type": "LootProductItem", "id": "product.fixed", "fields": {"_id": "fixed", "_storeId": "fixed",
    "_price": {"Amount": 100, "Currency": "item.gems"}, "_item": "loot.other"}},
  {"type": "BundleProduct", "id": "product.p1", "fields": {"_id": "p1", "_storeId": "p1", "_isStorable": true,
    "_price": {"Amount": 10, "Currency": "item.gems"}, "_loots": ["loot.other", "loot.gold"]}},
  {"type": "ProductItemEmpty", "id": "product.bonus", "fields": {"_id": "bonus", "_storeId": "bonus",
    "_price": {"Amount": 30, "Currency": "item.gems"}}}
])";

class ShopTest : public MetaFixture {
protected:
    // StartMeta has to come first, since the shop is resolved from the container it sets up and
    // products are looked up among its assets. Both subscriptions are made before a test body
    // runs, so bought and shown see the signals from the first purchase on.
    ShopTest() {
        StartMeta(kShop);
        shop = &container.Resolve<Meta::IShop>();
        purchases = broker.Receive<Meta::PurchaseSignal>(
            [this](const Meta::PurchaseSignal& signal) { bought.push_back(signal.Item->Id()); });
        notices = broker.Receive<Core::Signals::NotifySignal>(
            [this](const Core::Signals::NotifySignal& signal) { shown.push_back(signal); });
        // The 1000 gems are the figure the expected wallets below count down from.
        SetBalance("item.gems", 1000);
    }

    const Meta::ProductItem& Product(std::string_view id) { return Asset<Meta::ProductItem>(id); }
    // The price is worked out from the contexts on each call, so the same product can answer
    // differently after a purchase.
    double PriceOf(std::string_view id) { return Product(id).Price(contexts).Amount.Value(); }
    // Finds the entity by the address of the loot asset, and needs one to exist already; the tests
    // ask only after a purchase of that loot.
    const GameEntity& LootEntity(std::string_view loot) {
        return *GetEntityWithLootItem(contexts.game(), &Loot(loot));
    }

    Meta::IShop* shop = nullptr;
    std::vector<std::string> bought;
    std::vector<Core::Signals::NotifySignal> shown;
    // Declared after the vectors the callbacks write to, so these handles are destroyed before
    // bought and shown.
    rx::Disposable purchases;
    rx::Disposable notices;
};

TEST_F(ShopTest, AGrowingProductChargesTheShownPriceAndRaisesIt) {
    struct Step {
        double wallet;
        double price;
        int level;
    };
    // Each row is the state after a purchase. The first costs the plain 100, leaving 900, and the
    // price becomes 100 * 1.5^2 = 225 at level 2. The second costs that 225, leaving 675, and the
    // price becomes 100 * 1.5^3 = 337.5.
    for (const Step& step : {Step{900, 225, 2}, Step{675, 337.5, 3}}) {
        ASSERT_TRUE(shop->TryPurchase(Product("product.growing")));
        EXPECT_EQ(Balance("item.gems"), step.wallet);
        EXPECT_EQ(PriceOf("product.growing"), step.price);
        EXPECT_EQ(LootEntity("loot.gold").priceIncreaseLevel()->Value, step.level);
    }
    EXPECT_EQ(bought, (std::vector<std::string>{"product.growing", "product.growing"}));
    // The loot came with each purchase.
    const double gold = Balance("item.gold");
    // The balance is read before this frame, which is when the loot is paid out: two purchases of
    // 7 gold make 14.
    Frames(1);
    EXPECT_EQ(Balance("item.gold"), gold + 14);
}

TEST_F(ShopTest, ASlowGrowthRisesByTheBasePriceAndProductsOfOneLootShareThePrice) {
    // With a base of 1.1 the power alone would give only 121 at level 2, yet 200 is charged, so
    // the price climbs by at least the base price per level.
    for (double charged : {100.0, 200.0, 300.0}) {
        const double before = Balance("item.gems");
        ASSERT_TRUE(shop->TryPurchase(Product("product.slow")));
        EXPECT_EQ(before - Balance("item.gems"), charged);
    }
    // The three slow purchases took 600 gems; this one takes 100 and the next 225, so the starting
    // 1000 just covers the test.
    ASSERT_TRUE(shop->TryPurchase(Product("product.growing")));
    EXPECT_EQ(PriceOf("product.same_loot"), 225);
    ASSERT_TRUE(shop->TryPurchase(Product("product.same_loot")));
    EXPECT_EQ(PriceOf("product.growing"), 337.5);
    // Its loot was bought three times through product.slow, but without _useIncreasedPrice the
    // level is not applied.
    EXPECT_EQ(PriceOf("product.fixed"), 100);
}

TEST_F(ShopTest, AWalletShortOfThePriceBuysNothingAndShowsOneNotice) {
    struct Case {
        double wallet;
        const char* product;
    };
    // Both wallets are one gem short, 99 of 100 and 29 of 30, the second for a product that has no
    // loot. Clearing shown per case makes the count of one hold for each refusal, while bought is
    // left to gather over both.
    for (const Case& c : {Case{99, "product.fixed"}, Case{29, "product.bonus"}}) {
        shown.clear();
        SetBalance("item.gems", c.wallet);
        const double gold = Balance("item.gold");
        EXPECT_FALSE(shop->TryPurchase(Product(c.product)));
        Frames(1);
        EXPECT_EQ(Balance("item.gems"), c.wallet);
        EXPECT_EQ(Balance("item.gold"), gold);
        EXPECT_TRUE(bought.empty());
        ASSERT_EQ(shown.size(), 1U);
        EXPECT_EQ(shown[0].Context, Core::Signals::NotifyContext::Main);
        EXPECT_EQ(shown[0].Title, "Warning");
        EXPECT_EQ(shown[0].ViewText, "You need more gems.");
        EXPECT_EQ(shown[0].SuccessText, "Close");
        EXPECT_TRUE(shown[0].CancelText.empty());
        EXPECT_FALSE(shown[0].CancelCallback);
    }
    // A balance of exactly the price pays it.
    SetBalance("item.gems", 100);
    EXPECT_TRUE(shop->TryPurchase(Product("product.fixed")));
    EXPECT_EQ(Balance("item.gems"), 0);
}

TEST_F(ShopTest, AStorableProductIsRecordedOnceAndAnEmptyOneOnlyCharges) {
    EXPECT_FALSE(shop->HasStoredItem(Product("product.p1")));
    for (int purchase = 0; purchase < 2; ++purchase) {
        ASSERT_TRUE(shop->TryPurchase(Product("product.p1")));
    }
    EXPECT_TRUE(shop->HasStoredItem(Product("product.p1")));
    // Two purchases leave one key whose value is 1, so the record is a mark of ownership and not a
    // count.
    EXPECT_EQ(player().keyValueStorage()->Map.size(), 1U);
    EXPECT_EQ(player().GetStorageValue("p1", std::int32_t{0}), 1);
    // Each purchase made a loot event per loot of the bundle.
    EXPECT_EQ(contexts.gameEvent().GetEntities().size(), 4U);

    const double gems = Balance("item.gems");
    ASSERT_TRUE(shop->TryPurchase(Product("product.bonus")));
    EXPECT_EQ(Balance("item.gems"), gems - 30);
    EXPECT_EQ(contexts.gameEvent().GetEntities().size(), 4U);
    EXPECT_FALSE(shop->HasStoredItem(Product("product.bonus")));
    EXPECT_EQ(bought.back(), "product.bonus");
}

}  // namespace
}  // namespace tavern::testing
