/*
 * Builds a small game world from JSON text and hands tests ready-made entities in it, with no
 * frame loop running. The constructor registers the asset types, loads the data, then creates the
 * local player and its wallets. The helpers after it depend on that state: they read assets by id
 * from the engine and create entities in the shared contexts. Since no loop settles anything, the
 * helpers set by hand the flags, levels and links that the systems under test expect to find.
 */
#include "tests/tavern/systems/service_fixture.hpp"

#include <fstream>

#include "gen/assets/definition_asset_types.hpp"
#include "gen/game.hpp"
#include "model/assets/unit_scriptable_entity.hpp"
#include "model/contexts_extensions.hpp"
#include "model/core_entity_indices.hpp"
#include "platform/graph/engine_graph_runtime.hpp"
#include "platform/ui/ui_types.hpp"
#include "tavern/tavern_asset_types.hpp"

namespace tavern::testing {

namespace {

// Entries refer to one another by id, as "unit.cook" does to "rarity.rare", and the code below
// relies on some of these ids too. The constructor fetches "provider.currency" and "config.core",
// and Build prices guest capacity in "item.gold", so renaming one of them means changing both
// places.
constexpr const char* kGame = R"([
  {"type": "InventoryScriptableEntity", "id": "item.gold", "fields": {"_id": "gold", "IsCurrency": true}},
  {"type": "InventoryScriptableEntity", "id": "item.coins", "fields": {"_id": "coins", "IsCurrency": true}},
  {"type": "InventoryScriptableEntity", "id": "item.gems", "fields": {"_id": "gems", "IsCurrency": true}},
  {"type": "InventoryScriptableEntity", "id": "item.reviews", "fields": {"_id": "reviews", "IsCurrency": true}},
  {"type": "CurrencyProviderScriptable", "id": "provider.currency", "fields": {
    "_hardCurrencyItem": {"Amount": 0, "Currency": "item.gems"},
    "_softCurrencyItemPrimary": {"Amount": 0, "Currency": "item.gold"},
    "_softCurrencyItemSecondary": {"Amount": 0, "Currency": "item.coins"},
    "_reviewsCurrencyItem": {"Amount": 0, "Currency": "item.reviews"}}},
  {"type": "RarityType", "id": "rarity.rare", "fields": {"_basicRarityType": 1, "_level": 1,
    "_levelsPerRank": 10, "_destructItem": {"Amount": 40, "Currency": "item.gems"}}},
  {"type": "EquipmentSlot", "id": "slot.head", "fields": {"_id": "head"}},
  {"type": "EquipmentSlot", "id": "slot.hand", "fields": {"_id": "hand"}},
  {"type": "UnitScriptableEntity", "id": "unit.cook", "fields": {"HasWorker": true,
    "HasRarity": true, "RarityValue": "rarity.rare"}},
  {"type": "UnitScriptableEntity", "id": "unit.maid", "fields": {"HasWorker": true,
    "HasRarity": true, "RarityValue": "rarity.rare"}},
  {"type": "UnitScriptableEntity", "id": "unit.page", "fields": {"HasWorker": true}},
  {"type": "InventoryScriptableEntity", "id": "item.card.cook", "fields": {"_id": "card.cook",
    "IsCount": true, "HasUnit": true, "UnitAsset": "unit.cook",
    "HasRarity": true, "RarityValue": "rarity.rare",
    "HasPrice": true, "PriceAmount": 100, "PriceCurrency": "item.gold"}},
  {"type": "InventoryScriptableEntity", "id": "item.card.maid", "fields": {"_id": "card.maid",
    "IsCount": true, "HasUnit": true, "UnitAsset": "unit.maid",
    "HasRarity": true, "RarityValue": "rarity.rare"}},
  {"type": "InventoryScriptableEntity", "id": "item.card.page", "fields": {"_id": "card.page",
    "IsCount": true, "HasUnit": true, "UnitAsset": "unit.page"}},
  {"type": "InventoryScriptableEntity", "id": "item.helmet", "fields": {"_id": "helmet",
    "_slot": "slot.head", "HasRarity": true, "RarityValue": "rarity.rare",
    "HasPrice": true, "PriceAmount": 200, "PriceCurrency": "item.gold"}},
  {"type": "InventoryScriptableEntity", "id": "item.cap", "fields": {"_id": "cap",
    "_slot": "slot.head", "HasRarity": true, "RarityValue": "rarity.rare"}},
  {"type": "InventoryScriptableEntity", "id": "item.sword", "fields": {"_id": "sword",
    "_slot": "slot.hand", "HasRarity": true, "RarityValue": "rarity.rare"}},
  {"type": "InventoryScriptableEntity", "id": "item.stew", "fields": {"_id": "stew",
    "HasPrice": true, "PriceAmount": 10, "PriceCurrency": "item.gems"}},
  {"type": "InventoryScriptableEntity", "id": "item.bread", "fields": {"_id": "bread"}},
  {"type": "InventoryScriptableEntity", "id": "item.ale", "fields": {"_id": "ale"}},
  {"type": "PlacementScriptableEntity", "id": "placement.hall", "fields": {"_id": "hall",
    "_levelsPerRank": 10, "HasBaseRevenue": true, "BaseRevenueValue": 10,
    "HasPrice": true, "PriceAmount": 100, "PriceCurrency": "item.gold",
    "_priceMultiplier": 1.5, "_guestsLimit": 4, "_workersLimit": 3,
    "HasGuests": true, "GuestsCapacity": 1, "IsGuestsRank": true,
    "HasGuestsRankPrice": true, "GuestsRankPriceAmount": 20,
    "GuestsRankPriceCurrency": "item.gold", "GuestsRankPricePlayerRank": 2,
    "HasWorkers": true, "WorkersCapacity": 2, "HasWorkersCapacityPrice": true,
    "WorkersCapacityPricePrice": {"Amount": 100, "Currency": "item.gold"},
    "IsProfitable": true, "IsServable": true}},
  {"type": "PlacementScriptableEntity", "id": "placement.kitchen", "fields": {"_id": "kitchen",
    "_levelsPerRank": 10, "HasBaseRevenue": true, "BaseRevenueValue": 5,
    "HasPrice": true, "PriceAmount": 100, "PriceCurrency": "item.gold",
    "HasItemMaking": true, "ItemMakingDuration": 30, "IsItemMakingRank": true,
    "HasItemMakingRankPrice": true, "ItemMakingRankPriceAmount": 50,
    "ItemMakingRankPriceCurrency": "item.gold", "_makingItemsMaxRank": 6,
    "_makingItemsRankPrices": [{"Amount": 70, "Currency": "item.gold"},
      {"Amount": 90, "Currency": "item.gold"}, {"Amount": 120, "Currency": "item.gems"}],
    "_makingItems": ["item.stew", "item.bread"],
    "HasWorkers": true, "WorkersCapacity": 2}},
  {"type": "PlacementScriptableEntity", "id": "placement.pantry", "fields": {"_id": "pantry",
    "_levelsPerRank": 10, "HasItemsStorage": true, "ItemsStorageCapacity": 4,
    "_availableStorageItems": ["item.stew", "item.bread"]}},
  {"type": "PlacementScriptableEntity", "id": "placement.cellar", "fields": {"_id": "cellar",
    "_levelsPerRank": 10, "HasItemsStorage": true, "ItemsStorageCapacity": 2,
    "_availableStorageItems": ["item.stew"],
    "HasItemsStorageEnsure": true, "ItemsStorageEnsureItems": ["item.ale", "item.bread"]}},
  {"type": "PlacementPoint", "id": "point.plain", "fields": {"_id": "plain"}},
  {"type": "PlacementPoint", "id": "point.second", "fields": {"_id": "second"}},
  {"type": "PlacementPoint", "id": "point.third", "fields": {"_id": "third"}},
  {"type": "CoreConfig", "id": "config.core", "fields": {
    "_startPlayerRankPrice": {"Amount": 100, "Currency": "item.reviews"},
    "_rankProgression": 50, "_playerUpgradeExpBase": 1.5,
    "_placementUpgradeExpBase": 1.1, "_unitUpgradeExpBase": 1.02,
    "_workerRevenueSwitchLevel": 10, "_workerRevenueBaseValue": 0,
    "_workerRevenueExpBase": 1.1, "_itemUpgradeExpBase": 1.3, "_mergePuzzleNum": 10}}
])";

}  // namespace

ServiceTest::ServiceTest() {
    // Types are registered before Load because each entry of the data names its type as a string.
    Core::Scriptables::RegisterTavernAssetTypes(engine->assetTypes());
    RegisterDefinitionAssets(engine->assetTypes());
    // The canvas's types whole, so a test may add screens over this world.
    ui::RegisterUiTypes(engine->assetTypes(), engine->componentTypes());
    graph::RegisterGraphTypes(engine->assetTypes(), engine->componentTypes());
    Load(kGame);
    // The context receives the address of the loaded config, not a copy, so both see the same
    // object.
    contexts.game().SetCoreConfig(&config());
    // The loaded asset is reachable only as const, so the fixture copies it and binds the copy to
    // this test's contexts with Construct.
    currencies_ = std::make_unique<Core::Scriptables::CurrencyProviderScriptable>(
        Get<Core::Scriptables::CurrencyProviderScriptable>("provider.currency"));
    currencies_->Construct(contexts);

    player_ = contexts.player().CreateEntity();
    player_->isLocal(true);
    // The price of the player's next rank comes from the config, here 100 of "item.reviews", so
    // changing the data changes the player as well.
    player_->AddPrice(config().StartPlayerRankPrice().Amount,
                      config().StartPlayerRankPrice().Currency);
    player_->AddLastPrice(CurrencyNumber(0));
    player_->AddRank(1);
    player_->AddServiceWorkers({}, 1);
    currencies_->InitCurrency();
    // The inventory stacks a player's first amount of a currency as its wallet.
    for (InventoryEntity* wallet : contexts.inventory().GetEntities()) {
        // This flags each inventory entity without looking at what it is. It has to run before any
        // card or gain is created, or those would be marked primary too.
        wallet->isPrimaryItem(true);
    }
}

// Writes the text to a file of its own and loads that file, so tests can add entries on top of the
// base data.
void ServiceTest::Load(const std::string& json) {
    // The counter keeps names apart: the constructor's data goes to assets_0.json, and a test's
    // first extra load to assets_1.json.
    const auto file = dataPath / ("assets_" + std::to_string(files_++) + ".json");
    // The stream is a temporary, destroyed at the end of this statement. That flushes and closes
    // the file before LoadFile reads it.
    std::ofstream(file) << json;
    engine->assets().LoadFile(file);
}

// Sets the balance rather than adding to it: after Wallet("item.gold", 150) the balance is 150
// whatever it was before. The local player must already have a primary item of the currency,
// because the lookup result is dereferenced unchecked.
InventoryEntity& ServiceTest::Wallet(std::string_view currency, double amount) {
    InventoryEntity& wallet = *Core::Components::ContextExtensions::GetEntityWithPrimaryItem(
        contexts.inventory(), *player_, item(currency));
    wallet.ReplaceCurrency(CurrencyNumber(amount));
    return wallet;
}

// Reads the primary item alone, so an amount sitting in a separate gain does not show here; Gained
// sums those. The wallet must exist.
double ServiceTest::Balance(std::string_view currency) {
    const InventoryEntity* wallet = Core::Components::ContextExtensions::GetEntityWithPrimaryItem(
        contexts.inventory(), *player_, item(currency));
    return wallet->currency()->Value.Value();
}

// Creates the placement from its definition, then fills in what a finished build would have,
// starting at level 1 and rank 1. Pass different points when a test builds several placements and
// finds them by point, since the default is the same for each call.
PlacementEntity& ServiceTest::Build(std::string_view data, std::string_view pointId) {
    const PlacementScriptableEntity& definition = placementData(data);
    PlacementEntity& placement =
        *Core::Components::ContextsExtensions::CreateEntity(contexts.placement(), definition);
    placement.AddOwnerPoint(&point(pointId));
    placement.AddLevel(1);
    placement.AddRank(1);
    // The ranks are set only where the entity has them: the hall's definition turns on the guests
    // rank, the kitchen's the item making rank, and the pantry's neither.
    if (placement.hasGuestsRank()) {
        placement.ReplaceGuestsRank(1);
    }
    if (placement.hasItemMakingRank()) {
        placement.ReplaceItemMakingRank(1);
    }
    if (placement.hasGuests()) {
        // The 150 gold is fixed here and does not come from the definition, so a test that expects
        // this price must use the same number.
        placement.ReplaceGuestsCapacityPrice(PriceInfo{CurrencyNumber(150), &item("item.gold")});
    }
    // Cleared last, once the level, rank and prices are in place.
    placement.isInit(false);
    return placement;
}

CommandEntity& ServiceTest::Command() {
    return Command(*player_);
}

// The command carries nothing but its player until the caller adds the component that says what to
// do.
CommandEntity& ServiceTest::Command(PlayerEntity& actor) {
    CommandEntity& command = *contexts.command().CreateEntity();
    command.AddPlayer(&actor);
    return command;
}

// A null owner means the local player. The card is flagged primary by hand, so call this once per
// owner and card id; a second call would leave two primary items of the same kind.
InventoryEntity& ServiceTest::Card(std::string_view cardId, std::int32_t count,
                                   PlayerEntity* owner) {
    InventoryEntity& card = *Core::Components::ContextsExtensions::CreateEntity(
        contexts.inventory(), owner != nullptr ? *owner : *player_, item(cardId));
    card.isPrimaryItem(true);
    card.ReplaceCount(count);
    card.AddLevel(1);
    card.AddRank(1);
    return card;
}

// Links card and unit both ways: the unit points to its card and the card to its unit. The card's
// template must name a unit, as "item.card.cook" does and "item.helmet" does not. Use it once per
// card, since it adds the target rather than replacing it.
UnitEntity& ServiceTest::Character(InventoryEntity& card) {
    UnitEntity& unit = *contexts.unit().CreateEntity();
    unit.AddAsset(card.unit()->Asset);
    unit.AddCardItem(&card);
    // Setup runs when the unit already has its asset and card, and before the level and rank are
    // added.
    card.unit()->Asset->Setup(unit);
    unit.AddLevel(1);
    unit.AddRank(1);
    card.AddTargetUnit(&unit);
    return unit;
}

// The guest gets only its flag and its place at the placement, with no asset, level or rank.
UnitEntity& ServiceTest::Guest(PlacementEntity& placement) {
    UnitEntity& guest = *contexts.unit().CreateEntity();
    guest.isGuest(true);
    placement.AddGuest(&guest);
    return guest;
}

// Sums the items that are flagged Give, match the currency's asset by address and belong to the
// given player, or to the local one when owner is null. Two such gains of 10 and 5 gold give 15,
// and no match gives 0.
double ServiceTest::Gained(std::string_view currency, const PlayerEntity* owner) {
    const PlayerEntity* whose = owner != nullptr ? owner : player_;
    double sum = 0;
    for (const InventoryEntity* gain : contexts.inventory().GetEntities()) {
        // The has checks come before the reads they guard, so items without an asset or player are
        // skipped. The amount is then read without a check, so the id must be that of a currency.
        if (gain->isGive() && gain->hasAsset() && gain->asset()->Value == &item(currency) &&
            gain->hasPlayer() && gain->player()->Entity == whose) {
            sum += gain->currency()->Value.Value();
        }
    }
    return sum;
}

}  // namespace tavern::testing
