// Content that could leave a take with nothing to give is refused at load, naming the asset
// and the field; and the Meta installer and feature as the game runs them.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frame/ordering_layer_type.hpp"
#include "gen/assets/definition_asset_types.hpp"
#include "gen/game.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "platform/engine/asset_error.hpp"
#include "platform/engine/engine.hpp"
#include "progression/init_meta_services.hpp"
#include "progression/items_provider.hpp"
#include "progression/loot/items_provider_config.hpp"
#include "progression/meta_content_check.hpp"
#include "progression/meta_installer.hpp"
#include "progression/puzzle/merge_puzzle_anon_card_system.hpp"
#include "progression/puzzle/merge_puzzle_card_system.hpp"
#include "progression/rewards/give_player_rank_reward_system.hpp"
#include "progression/shop/loot_product_item.hpp"
#include "progression/shop/purchase_signal.hpp"
#include "progression/shop/shop_config.hpp"
#include "tavern/tavern_asset_types.hpp"
#include "tests/progression/meta_fixture.hpp"

namespace tavern::testing {
namespace {

namespace fs = std::filesystem;

// Writes small JSON asset files to a temporary folder, loads them into an engine and checks what
// the Meta code makes of them. Refusal runs loading and then MetaContentCheck and turns an
// AssetError into text, which the table test searches for file, asset and field. The second test
// makes the same registrations but reads the grouped catalogue instead. The last two use
// MetaFixture: one binds through MetaInstaller into a container of its own, the other starts the
// tavern and looks at the Game entity. Asset types are registered before the entries that use them
// are loaded.
struct BadContent {
    const char* what;
    const char* entries;
    // Searched for as a substring, so a prefix is enough: the loop row gives "loot." because
    // either loot.bad or loot.again may be the one named.
    const char* asset;
    const char* field;
    const char* catalogue = "provider.items";
};

// What loading the catalogue and `row` and checking them says; empty when both pass.
std::string Refusal(const fs::path& folder, const BadContent& row) {
    fs::create_directories(folder);
    // Each stream is a temporary, destroyed at the end of its statement, so both files are flushed
    // and closed before the engine reads them.
    std::ofstream(folder / "a.json") << kMetaCatalogue;
    std::ofstream(folder / "b.json") << row.entries;
    engine::Engine engine(folder);
    RegisterDefinitionAssets(engine.assetTypes());
    Core::Scriptables::RegisterTavernAssetTypes(engine.assetTypes());
    Meta::RegisterMetaAssetTypes(engine.assetTypes());
    engine.assetTypes().Register<ui::Sprite>("Sprite");
    try {
        // Loading sits inside the try together with the check, so a row is satisfied whichever of
        // the two steps refuses it.
        engine.assets().LoadFiles({folder / "a.json", folder / "b.json"});
        std::vector<const Core::ScriptableSystem*> systems;
        // kMetaCatalogue defines no such system, so the list is empty except for the row that adds
        // system.bad.
        for (const auto* system :
             engine.assets().FindAll<Meta::Systems::SetupGenericRewardSystem>()) {
            systems.push_back(system);
        }
        Meta::MetaContentCheck::Check(
            engine.assets(), engine.assets().Get<ItemsProviderConfig>(row.catalogue), systems);
    } catch (const engine::AssetError& error) {
        return error.what();
    }
    return {};
}

// Rarity numbers follow _basicRarityType in kMetaCatalogue: 0 simple, 1 rare, 2 epic, 3 legendary.
// A lootbox may fall back from a missing rarity as far as rare, so the second row, drawing 2 from
// a catalogue with only the simple card s1, finds neither an epic nor a rare card. In the row for
// both kinds s1 satisfies the card half, and only the equipment is lacking.
TEST(MetaContentTest, ContentThatCouldGiveNothingIsRefusedNamingAssetAndField) {
    // In the pity row the cards e1 and e2 exist, but the only equipment is eq.s, of rarity 0. The
    // chances select only 0, which eq.s satisfies, so the refusal comes through _assureItems,
    // which promises rarity 2. The legendary piece row relies on kMetaCatalogue having no
    // legendary card: adding one there would let that row pass the check and fail this test. The
    // chances 0.6 and 0.3 add up to 0.9.
    const BadContent rows[] = {
        {"a rarity the chances select has no item",
         R"([{"type": "LootRandomItemsByRarity", "id": "loot.bad", "fields": {"_id": "bad",
             "_items": ["item.card.s1", "item.card.r1"], "_rarityChances": [1, 0.3, 0.1]}}])",
         "loot.bad", "_rarityChances"},
        {"a lootbox rarity with nothing down to rare",
         R"([{"type": "ItemsProviderConfig", "id": "provider.small", "fields": {"_allItems": ["item.card.s1"]}},
             {"type": "Lootbox", "id": "loot.bad", "fields": {"_id": "bad", "_lootType": 1,
             "_chances": [{"Rarity": 2, "Chance": 1.0}]}}])",
         "loot.bad", "_chances", "provider.small"},
        {"a lootbox of both kinds without equipment of a rarity",
         R"([{"type": "ItemsProviderConfig", "id": "provider.small", "fields": {"_allItems": ["item.card.s1"]}},
             {"type": "Lootbox", "id": "loot.bad", "fields": {"_id": "bad", "_lootType": 0,
             "_equipmentChance": 0.5, "_chances": [{"Rarity": 0, "Chance": 1.0}]}}])",
         "loot.bad", "_chances", "provider.small"},
        {"a lootbox whose pity gives a rarity with nothing down to rare",
         R"([{"type": "ItemsProviderConfig", "id": "provider.small", "fields": {"_allItems": ["item.card.s1",
             "item.card.r1", "item.card.e1", "item.card.e2", "item.eq.s"]}},
             {"type": "Lootbox", "id": "loot.bad", "fields": {"_id": "bad", "_lootType": 2,
             "_chances": [{"Rarity": 0, "Chance": 1.0}, {"Rarity": 2, "Chance": 0.0}],
             "_assureItems": [{"Rarity": 2, "UsageCount": 3}]}}])",
         "loot.bad", "_assureItems", "provider.small"},
        {"an anonymous piece without cards of its rarity",
         R"([{"type": "InventoryScriptableEntity", "id": "item.piece.any_l", "fields": {"_id": "piece.any_l",
             "IsCount": true, "HasPuzzleItem": true, "HasRarity": true, "RarityValue": "rarity.l"}}])",
         "item.piece.any_l", "RarityValue"},
        {"a unit card without a rarity",
         R"([{"type": "InventoryScriptableEntity", "id": "item.card.plain", "fields": {"_id": "card.plain",
             "HasUnit": true}}])",
         "item.card.plain", "HasRarity"},
        {"a generic reward pool without a piece of a rarity it can draw",
         R"([{"type": "SetupGenericRewardSystem", "id": "system.bad", "fields": {
             "_puzzles": ["item.piece.e1"], "_emptyChance": 0, "_chancePersRarity": [1, 0.3, 0.05]}}])",
         "system.bad", "_puzzles"},
        {"a random loot without entries",
         R"([{"type": "LootRandom", "id": "loot.bad", "fields": {"_id": "bad", "_items": []}}])",
         "loot.bad", "_items"},
        {"a lootbox of no known kind",
         R"([{"type": "Lootbox", "id": "loot.bad", "fields": {"_id": "bad", "_lootType": 3,
             "_chances": [{"Rarity": 0, "Chance": 1.0}]}}])",
         "loot.bad", "_lootType"},
        {"lootbox chances missing",
         R"([{"type": "Lootbox", "id": "loot.bad", "fields": {"_id": "bad", "_lootType": 1}}])",
         "loot.bad", "_chances"},
        {"lootbox chances below 1",
         R"([{"type": "Lootbox", "id": "loot.bad", "fields": {"_id": "bad", "_lootType": 1,
             "_chances": [{"Rarity": 0, "Chance": 0.6}, {"Rarity": 1, "Chance": 0.3}]}}])",
         "loot.bad", "_chances"},
        {"a loot reference left unset",
         R"([{"type": "LootByNum", "id": "loot.bad", "fields": {"_id": "bad", "_count": 2}}])",
         "loot.bad", "_item"},
        {"a bundle entry left unset",
         R"([{"type": "BundleLoot", "id": "loot.bad", "fields": {"_id": "bad", "_items": [null]}}])",
         "loot.bad", "_items"},
        {"loot that contains itself",
         R"([{"type": "BundleLoot", "id": "loot.bad", "fields": {"_id": "bad", "_items": ["loot.again"]}},
             {"type": "LootByNum", "id": "loot.again", "fields": {"_id": "again", "_item": "loot.bad", "_count": 1}}])",
         "loot.", "_item"},
    };
    // The process id keeps test processes running at the same time out of each other's folders.
    const fs::path root =
        fs::path(::testing::TempDir()) / ("tavern_meta_content_" + std::to_string(::getpid()));
    int index = 0;
    for (const BadContent& row : rows) {
        SCOPED_TRACE(row.what);
        const fs::path folder = root / std::to_string(++index);
        const std::string refusal = Refusal(folder, row);
        // Every broken entry is in the second file.
        EXPECT_NE(refusal.find((folder / "b.json").string()), std::string::npos) << refusal;
        // A row that is accepted gives an empty string, in which no search succeeds, so it fails
        // here too and the trace names the row.
        EXPECT_NE(refusal.find(row.asset), std::string::npos) << refusal;
        EXPECT_NE(refusal.find(row.field), std::string::npos) << refusal;
    }
    // The control case: with no extra entries the catalogue passes, so the refusals above come
    // from the rows and not from kMetaCatalogue. Asset and field are left empty because Refusal
    // does not read them.
    EXPECT_EQ(Refusal(root / "good", {"the catalogue alone", "[]", "", ""}), "");
    fs::remove_all(root);
}

// A catalogue in a file read before the one that defines its templates groups them all the
// same, and so does the copy the installer binds.
TEST(MetaContentTest, ACatalogueReadBeforeItsTemplatesGroupsThemByGrade) {
    const fs::path folder =
        fs::path(::testing::TempDir()) / ("tavern_meta_catalogue_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    // When this file is read the four identifiers have no templates yet; those, with the rarity to
    // group by, come from b.json.
    std::ofstream(folder / "a.json") << R"([{"type": "ItemsProviderConfig", "id": "provider.first",
        "fields": {"_allItems": ["item.card.e1", "item.eq.e", "item.card.s1", "item.card.e2"]}}])";
    std::ofstream(folder / "b.json") << kMetaCatalogue;
    engine::Engine engine(folder);
    RegisterDefinitionAssets(engine.assetTypes());
    Core::Scriptables::RegisterTavernAssetTypes(engine.assetTypes());
    Meta::RegisterMetaAssetTypes(engine.assetTypes());
    engine.assetTypes().Register<ui::Sprite>("Sprite");
    engine.assets().LoadFiles({folder / "a.json", folder / "b.json"});
    const auto& asset = engine.assets().Get<ItemsProviderConfig>("provider.first");
    const ItemsProviderConfig copy(asset);
    // Keeps the order of the items, so the expectations below fix the order within each group and
    // not just its members.
    const auto ids = [](const IItemsProvider::Items& items) {
        std::vector<std::string> named;
        for (const InventoryScriptableEntity* item : items) {
            named.push_back(item->id());
        }
        return named;
    };
    for (const IItemsProvider* catalogue :
         {static_cast<const IItemsProvider*>(&asset), static_cast<const IItemsProvider*>(&copy)}) {
        EXPECT_EQ(ids(catalogue->GetItemsByRarity(BasicRarityType::Epic)),
                  (std::vector<std::string>{"item.card.e1", "item.eq.e", "item.card.e2"}));
        // item.eq.e has a slot and no unit, so it is left out here and is the only one in the
        // equipment group.
        EXPECT_EQ(ids(catalogue->GetUnitItemsByRarity(BasicRarityType::Epic)),
                  (std::vector<std::string>{"item.card.e1", "item.card.e2"}));
        EXPECT_EQ(ids(catalogue->GetEquipmentItemsByRarity(BasicRarityType::Epic)),
                  std::vector<std::string>{"item.eq.e"});
        EXPECT_EQ(ids(catalogue->GetUnitItemsByRarity(BasicRarityType::Simple)),
                  std::vector<std::string>{"item.card.s1"});
    }
    fs::remove_all(folder);
}

class MetaInstallerTest : public MetaFixture {};

// Does not call StartMeta, and resolves from its own scene container, so what is found comes from
// the installer's bindings and not from those in MetaFixture's beforeStart.
TEST_F(MetaInstallerTest, TheInstallerBindsTheCatalogueTheListeningShopAndTheFeature) {
    LoadAssets(kTavernData);
    LoadAssets(kMetaCatalogue);
    LoadAssets(R"([{"type": "CurrencyLoot", "id": "loot.gold", "fields": {"_id": "gold",
        "_item": {"Amount": 1, "Currency": "item.gold"}}},
      {"type": "TakePlayerRankRewardSystem", "id": "system.rank_rewards", "fields": {"_rewardItem": "loot.gold"}},
      {"type": "SetupGenericRewardSystem", "id": "system.generic_reward", "fields": {
        "_puzzles": ["item.piece.e1"], "_chancePersRarity": [1, 0, 1]}},
      {"type": "MetaInstaller", "id": "installer.meta", "fields": {"_itemsProvider": "provider.items",
        "_shop": "shop.main", "_scriptableSystems": ["system.generic_reward", "system.rank_rewards"]}}])");
    di::Container scene(&project);
    // Contexts is bound only after the installer has run, so InstallBindings cannot depend on
    // resolving it; Start follows once both are in place.
    Asset<Meta::MetaInstaller>("installer.meta").InstallBindings(scene);
    scene.Bind<Contexts>().FromInstance(contexts);
    scene.Start();

    // A copy, already listening: a purchase published by anyone is recorded.
    auto& shop = scene.Resolve<Meta::IShop>();
    // The cast throws if the shop is of another type, and the differing address shows that the
    // shared asset itself is not the one bound.
    EXPECT_NE(&dynamic_cast<Meta::ShopConfig&>(shop), &Asset<Meta::ShopConfig>("shop.main"));
    PlayerEntity& local = *contexts.player().CreateEntity();
    local.isLocal(true);
    Meta::LootProductItem product;
    broker.Publish(Meta::PurchaseSignal{&product});
    EXPECT_FALSE(local.hasKeyValueStorage()) << "not storable";
    EXPECT_NE(&scene.Resolve<IItemsProvider>(), &Asset<ItemsProviderConfig>("provider.items"));
    // These are e1 and e2: the epic equipment and the two epic pieces have no unit and are not
    // counted.
    EXPECT_EQ(scene.Resolve<IItemsProvider>().GetUnitItemsByRarity(BasicRarityType::Epic).size(),
              2U);

    const auto features = scene.ResolveAll<Core::BaseFeature>();
    ASSERT_EQ(features.size(), 1U);
    using namespace Meta::Systems;
    constexpr auto B = Core::OrderingLayerType::Basic;
    // Order counts in this comparison. The installer entry lists only SetupGenericRewardSystem and
    // TakePlayerRankRewardSystem; the other four are added without being listed, and
    // GivePlayerRankRewardSystem stands between those two.
    const std::vector<Core::SystemType> expected = {
        Core::SystemType::Of<InitMetaServices>(),
        Core::SystemType::Of<SetupGenericRewardSystem>(),
        Core::SystemType::Of<GivePlayerRankRewardSystem>(),
        Core::SystemType::Of<TakePlayerRankRewardSystem>(),
        Core::SystemType::Of<MergePuzzleCardSystem>(),
        Core::SystemType::Of<MergePuzzleAnonCardSystem>()};
    EXPECT_EQ(features[0]->SupportedSystems(), expected);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Index 2 is GivePlayerRankRewardSystem, the one of the six outside the Basic layer.
        EXPECT_EQ(expected[i].layer, i == 2 ? Core::OrderingLayerType::Processing : B) << i;
    }
}

TEST_F(MetaInstallerTest, TheCatalogueIsOnTheGameEntityOnceTheLoopStarts) {
    StartMeta();
    const GameEntity* local = contexts.game().localEntity();
    ASSERT_TRUE(local->hasItemsProvider());
    // The address must be that of the container's bound copy, so code reading the entity and code
    // resolving the interface see one object.
    EXPECT_EQ(local->itemsProvider()->Value, &container.Resolve<IItemsProvider>());
}

}  // namespace
}  // namespace tavern::testing
