/*
 * Checks how a new game creates the local player's wallets and how the provider finds them again
 * later. The fixture loads the currency definitions and the provider, then connects a copy of the
 * provider to the contexts. Calls have an order: the provider needs its contexts first,
 * InitCurrency needs a local player, and the wallet getters find something once wallets exist. The
 * getters look among the inventory entities, so tests can also create items by hand to see which
 * of them counts as the wallet.
 */
#include "model/contexts_extensions.hpp"
#include "platform/di/container.hpp"
#include "platform/engine/asset_error.hpp"
#include "tavern/providers/currency_provider_scriptable.hpp"
#include "tests/tavern/tavern_config_fixture.hpp"

namespace tavern::testing {
namespace {

using Core::Scriptables::CurrencyProviderScriptable;
using Core::Services::ICurrencyProvider;
using ::testing::HasSubstr;

// Reviews is the one definition without IsCurrency, which lets the tests cover a wallet that has
// no Currency component.
constexpr const char* kCurrencies = R"([
  {"type": "InventoryScriptableEntity", "id": "item.gems", "fields": {"_id": "gems", "IsCurrency": true}},
  {"type": "InventoryScriptableEntity", "id": "item.gold", "fields": {"_id": "gold", "IsCurrency": true}},
  {"type": "InventoryScriptableEntity", "id": "item.coins", "fields": {"_id": "coins", "IsCurrency": true}},
  {"type": "InventoryScriptableEntity", "id": "item.reviews", "fields": {"_id": "reviews"}}])";

class CurrencyProviderTest : public TavernConfigTest {
protected:
    CurrencyProviderTest() {
        Load(kCurrencies, "currencies.json");
        // The provider names its currencies by id, and those ids come from the file loaded just
        // before. The secondary amount of 0 is deliberate, as a zero start must still give a
        // wallet.
        Load(R"({"type": "CurrencyProviderScriptable", "id": "provider.currency", "fields": {
                  "_hardCurrencyItem": {"Amount": 10, "Currency": "item.gems"},
                  "_softCurrencyItemPrimary": {"Amount": 250, "Currency": "item.gold"},
                  "_softCurrencyItemSecondary": {"Amount": 0, "Currency": "item.coins"},
                  "_reviewsCurrencyItem": {"Amount": 7, "Currency": "item.reviews"}}})",
             "provider.json");
        // Copying keeps the loaded definition without contexts; a later test relies on that to get
        // a provider that was not injected.
        provider_ = std::make_unique<CurrencyProviderScriptable>(
            Get<CurrencyProviderScriptable>("provider.currency"));
        provider_->Construct(contexts());
    }

    // The local flag is what ties wallets to this player. Tests call this themselves, so that they
    // can also cover the time before a player exists.
    PlayerEntity& LocalPlayer() {
        PlayerEntity& player = *contexts().player().CreateEntity();
        player.isLocal(true);
        return player;
    }

    const InventoryScriptableEntity* item(std::string_view id) const {
        return &Get<InventoryScriptableEntity>(id);
    }

    std::unique_ptr<CurrencyProviderScriptable> provider_;
};

TEST_F(CurrencyProviderTest, NewGameMakesFourWalletsWithTheirStartAmounts) {
    PlayerEntity& player = LocalPlayer();
    provider_->InitCurrency();

    // Counting all inventory entities also catches a wallet made twice, which the getters alone
    // would not reveal.
    EXPECT_EQ(contexts().inventory().count(), 4);
    // Groups what each getter pair returns with the expected id and amount, so the three
    // currencies that hold an amount share the same checks.
    struct Wallet {
        InventoryEntity* entity;
        const InventoryScriptableEntity* asset;
        const char* id;
        double amount;
    };
    const Wallet wallets[] = {
        {provider_->HardCurrencyItem(), provider_->HardCurrencyAsset(), "item.gems", 10},
        {provider_->SoftCurrencyItemPrimary(), provider_->SoftCurrencyAssetPrimary(), "item.gold",
         250},
        {provider_->SoftCurrencyItemSecondary(), provider_->SoftCurrencyAssetSecondary(),
         "item.coins", 0},
    };
    for (const Wallet& wallet : wallets) {
        ASSERT_NE(wallet.entity, nullptr) << wallet.id;
        EXPECT_EQ(wallet.asset, item(wallet.id));
        EXPECT_EQ(wallet.entity->asset()->Value, item(wallet.id));
        EXPECT_EQ(wallet.entity->player()->Entity, &player);
        // The secondary wallet must hold a Currency of 0 here, which differs from the reviews
        // wallet, where the component is absent.
        EXPECT_EQ(wallet.entity->currency()->Value, CurrencyNumber(wallet.amount));
        EXPECT_TRUE(provider_->PlayerFilter(*wallet.entity));
    }
    // The reviews definition stamps no Currency: its wallet exists without an amount.
    InventoryEntity* reviews = provider_->ReviewsCurrencyItem();
    ASSERT_NE(reviews, nullptr);
    EXPECT_EQ(provider_->ReviewsCurrencyAsset(), item("item.reviews"));
    EXPECT_FALSE(reviews->hasCurrency());
    EXPECT_EQ(reviews->player()->Entity, &player);
}

TEST_F(CurrencyProviderTest, WalletsAreMissingBeforeTheNewGame) {
    // A missing wallet is an ordinary answer and gives null, even when there is no local player
    // yet.
    EXPECT_EQ(provider_->HardCurrencyItem(), nullptr);
    // Creating wallets without an owner is an error, and it is raised before any entity is made,
    // as the count of 0 shows.
    EXPECT_THROW(provider_->InitCurrency(), std::logic_error);
    EXPECT_EQ(contexts().inventory().count(), 0);
    LocalPlayer();
    // Having a local player is not enough: wallets appear through InitCurrency and are not made on
    // demand by a getter.
    EXPECT_EQ(provider_->ReviewsCurrencyItem(), nullptr);
}

TEST_F(CurrencyProviderTest, WalletIsTheLocalPlayersLiveItemOfTheCurrency) {
    PlayerEntity& player = LocalPlayer();
    PlayerEntity& other = *contexts().player().CreateEntity();
    Core::Components::ContextsExtensions::CreateEntity(contexts().inventory(), other,
                                                       *item("item.gold"));
    // The item has the right definition but belongs to another player, so it is passed over.
    EXPECT_EQ(provider_->SoftCurrencyItemPrimary(), nullptr);

    InventoryEntity* destroyed = Core::Components::ContextsExtensions::CreateEntity(
        contexts().inventory(), player, *item("item.gold"));
    // A destroyed entity can still be present in the context, so the lookup has to leave it out by
    // its flag.
    destroyed->isDestroyed(true);
    EXPECT_EQ(provider_->SoftCurrencyItemPrimary(), nullptr);

    InventoryEntity* wallet = Core::Components::ContextsExtensions::CreateEntity(
        contexts().inventory(), player, *item("item.gold"));
    // Three gold items exist by now, and just the last one is both live and owned by the local
    // player.
    EXPECT_EQ(provider_->SoftCurrencyItemPrimary(), wallet);
    // Owning gold does not satisfy a request for gems; the definition has to match as well.
    EXPECT_EQ(provider_->HardCurrencyItem(), nullptr);
}

TEST_F(CurrencyProviderTest, WalletIsThePrimaryItemEvenWhenAGainCameFirst) {
    PlayerEntity& player = LocalPlayer();
    auto& inventory = contexts().inventory();
    InventoryEntity* gain =
        Core::Components::ContextsExtensions::CreateEntity(inventory, player, *item("item.gold"));
    // This older item has the same owner and definition as the wallet. Returning the first match
    // would therefore give the gain, and its amount would be read as the balance.
    gain->isGive(true);
    InventoryEntity* wallet =
        Core::Components::ContextsExtensions::CreateEntity(inventory, player, *item("item.gold"));
    wallet->isPrimaryItem(true);
    EXPECT_EQ(provider_->SoftCurrencyItemPrimary(), wallet);
}

TEST_F(CurrencyProviderTest, PlayerFilterAcceptsOnlyTheLocalPlayersItems) {
    PlayerEntity& player = LocalPlayer();
    PlayerEntity& other = *contexts().player().CreateEntity();
    auto& inventory = contexts().inventory();
    EXPECT_TRUE(provider_->PlayerFilter(*Core::Components::ContextsExtensions::CreateEntity(
        inventory, player, *item("item.gold"))));
    EXPECT_FALSE(provider_->PlayerFilter(
        *Core::Components::ContextsExtensions::CreateEntity(inventory, other, *item("item.gold"))));
    // An item without any owner is rejected and must not cause an exception, as the filter may
    // meet such entities in the inventory.
    EXPECT_FALSE(provider_->PlayerFilter(*inventory.CreateEntity()));
}

TEST_F(CurrencyProviderTest, ContainerHandsOutAnInjectedCopy) {
    di::Container container;
    container.Bind<Contexts>().FromInstance(contexts());
    const auto& asset = Get<CurrencyProviderScriptable>("provider.currency");
    // One binding serves both the interface and the class. The copy receives its contexts from the
    // container, so nothing here calls Construct.
    container.BindInterfacesAndSelfTo<CurrencyProviderScriptable>().FromCopyOf(asset).NonLazy();
    container.Start();

    ICurrencyProvider& provider = container.Resolve<ICurrencyProvider>();
    // Handing out the loaded asset itself would write this container's contexts into a shared
    // definition.
    EXPECT_NE(&provider, static_cast<const ICurrencyProvider*>(&asset));
    // Both lookups must reach the same object. Casting to the interface makes the comparison use
    // the same base part on each side.
    EXPECT_EQ(&provider,
              static_cast<ICurrencyProvider*>(&container.Resolve<CurrencyProviderScriptable>()));
    LocalPlayer();
    provider.InitCurrency();
    EXPECT_EQ(provider.SoftCurrencyItemPrimary()->currency()->Value, CurrencyNumber(250));
}

TEST_F(CurrencyProviderTest, UseBeforeInjectionIsAnError) {
    CurrencyProviderScriptable provider(Get<CurrencyProviderScriptable>("provider.currency"));
    // An uninjected provider throws, while an injected one without wallets returns null, so a
    // caller can tell a setup mistake from a game that has not started.
    EXPECT_THROW(provider.HardCurrencyItem(), std::logic_error);
}

TEST_F(CurrencyProviderTest, CurrencyWithoutDefinitionIsRefused) {
    // A plain throw check could not look at the error's content, so the exception is caught by
    // hand.
    try {
        // The secondary currency is left out entirely. An amount of 0 is valid, but an entry
        // without a definition stops the load.
        Load(R"({"type": "CurrencyProviderScriptable", "id": "provider.broken", "fields": {
                  "_hardCurrencyItem": {"Amount": 10, "Currency": "item.gems"},
                  "_softCurrencyItemPrimary": {"Amount": 250, "Currency": "item.gold"},
                  "_reviewsCurrencyItem": {"Amount": 7, "Currency": "item.reviews"}}})",
             "broken.json");
        FAIL() << "loaded";
    } catch (const engine::AssetError& error) {
        // The error names the exact field and the message names the asset, which is what someone
        // editing the data needs to find the gap.
        EXPECT_EQ(error.field(), "fields._softCurrencyItemSecondary");
        EXPECT_THAT(error.what(), HasSubstr("CurrencyProviderScriptable \"provider.broken\""));
    }
}

}  // namespace
}  // namespace tavern::testing
