#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gen/game_event.hpp"
#include "platform/l10n/localisation_table.hpp"
#include "platform/ui/sprite.hpp"
#include "progression/items_provider.hpp"
#include "progression/loot/items_provider_config.hpp"
#include "progression/loot/loot_grant.hpp"
#include "progression/loot_item.hpp"
#include "progression/meta_asset_types.hpp"
#include "progression/meta_feature.hpp"
#include "progression/rewards/setup_generic_reward_system.hpp"
#include "progression/rewards/take_player_rank_reward_system.hpp"
#include "progression/shop/shop_config.hpp"
#include "tests/tavern/systems/tavern_world_fixture.hpp"

namespace tavern::testing {

// A catalogue of every grade but one: unit cards s1 (simple), r1 (rare), e1 and e2 (epic) and
// no legendary card; equipment of every grade; a piece naming e1 and an epic piece of no
// particular card; the three texts of the shop's notice.
inline constexpr const char* kMetaCatalogue = R"([
  {"type": "RarityType", "id": "rarity.s", "fields": {"_id": "s", "_basicRarityType": 0}},
  {"type": "RarityType", "id": "rarity.r", "fields": {"_id": "r", "_basicRarityType": 1}},
  {"type": "RarityType", "id": "rarity.e", "fields": {"_id": "e", "_basicRarityType": 2}},
  {"type": "RarityType", "id": "rarity.l", "fields": {"_id": "l", "_basicRarityType": 3}},
  {"type": "EquipmentSlot", "id": "slot.hand", "fields": {"_id": "hand"}},
  {"type": "UnitScriptableEntity", "id": "unit.s1", "fields": {"HasWorker": true}},
  {"type": "UnitScriptableEntity", "id": "unit.r1", "fields": {"HasWorker": true}},
  {"type": "UnitScriptableEntity", "id": "unit.e1", "fields": {"HasWorker": true}},
  {"type": "UnitScriptableEntity", "id": "unit.e2", "fields": {"HasWorker": true}},
  {"type": "InventoryScriptableEntity", "id": "item.card.s1", "fields": {"_id": "card.s1",
    "HasUnit": true, "UnitAsset": "unit.s1", "HasRarity": true, "RarityValue": "rarity.s"}},
  {"type": "InventoryScriptableEntity", "id": "item.card.r1", "fields": {"_id": "card.r1",
    "HasUnit": true, "UnitAsset": "unit.r1", "HasRarity": true, "RarityValue": "rarity.r"}},
  {"type": "InventoryScriptableEntity", "id": "item.card.e1", "fields": {"_id": "card.e1",
    "HasUnit": true, "UnitAsset": "unit.e1", "HasRarity": true, "RarityValue": "rarity.e"}},
  {"type": "InventoryScriptableEntity", "id": "item.card.e2", "fields": {"_id": "card.e2",
    "HasUnit": true, "UnitAsset": "unit.e2", "HasRarity": true, "RarityValue": "rarity.e"}},
  {"type": "InventoryScriptableEntity", "id": "item.eq.s", "fields": {"_id": "eq.s",
    "_slot": "slot.hand", "HasRarity": true, "RarityValue": "rarity.s"}},
  {"type": "InventoryScriptableEntity", "id": "item.eq.r", "fields": {"_id": "eq.r",
    "_slot": "slot.hand", "HasRarity": true, "RarityValue": "rarity.r"}},
  {"type": "InventoryScriptableEntity", "id": "item.eq.e", "fields": {"_id": "eq.e",
    "_slot": "slot.hand", "HasRarity": true, "RarityValue": "rarity.e"}},
  {"type": "InventoryScriptableEntity", "id": "item.eq.l", "fields": {"_id": "eq.l",
    "_slot": "slot.hand", "HasRarity": true, "RarityValue": "rarity.l"}},
  {"type": "InventoryScriptableEntity", "id": "item.piece.e1", "fields": {"_id": "piece.e1",
    "IsCount": true, "HasPuzzleItem": true, "PuzzleItemTarget": "item.card.e1",
    "HasRarity": true, "RarityValue": "rarity.e"}},
  {"type": "InventoryScriptableEntity", "id": "item.piece.any_e", "fields": {"_id": "piece.any_e",
    "IsCount": true, "HasPuzzleItem": true, "HasRarity": true, "RarityValue": "rarity.e"}},
  {"type": "ItemsProviderConfig", "id": "provider.items", "fields": {"_allItems": [
    "item.card.s1", "item.card.r1", "item.card.e1", "item.card.e2",
    "item.eq.s", "item.eq.r", "item.eq.e", "item.eq.l", "item.piece.e1", "item.piece.any_e"]}},
  {"type": "ShopConfig", "id": "shop.main"}
])";

// The tavern of TavernWorldFixture with the Meta feature after the core: the catalogue on the
// Game entity, the shop, and the asset-hosted Meta systems "system.generic_reward" and
// "system.rank_rewards" (from the test's entries, else doing nothing).
class MetaFixture : public TavernWorldFixture {
protected:
    MetaFixture() {
        Meta::RegisterMetaAssetTypes(engine->assetTypes());
        RegisterAssetType<ui::Sprite>("Sprite");
        RegisterAssetType<Core::Systems::Unit::SpawnGuestsSystem>("SpawnGuestsSystem");
        project.Bind<l10n::LocalisationTable>().FromInstance(texts);
        beforeStart = [this] {
            container.BindInterfacesAndSelfTo<ItemsProviderConfig>()
                .FromCopyOf(Asset<ItemsProviderConfig>("provider.items"))
                .NonLazy();
            container.BindInterfacesAndSelfTo<Meta::ShopConfig>()
                .FromCopyOf(Asset<Meta::ShopConfig>("shop.main"))
                .NonLazy();
            // A test that needs them sets them up in its entries under these identifiers.
            const std::vector<const Core::ScriptableSystem*> systems = {
                &SystemAsset<Meta::Systems::SetupGenericRewardSystem>("system.generic_reward"),
                &SystemAsset<Meta::Systems::TakePlayerRankRewardSystem>("system.rank_rewards")};
            Core::Installers::ContainerHelper::BindScriptableSystems(container, systems);
            container.Bind<Core::BaseFeature>().To<Meta::MetaFeature>().NonLazy();
        };
    }

    // The tavern, the catalogue and the test's entries (a JSON array), and the first frame.
    // No guest comes, so the engine's generator is left to the test.
    void StartMeta(std::string_view entries = "[]") {
        StartTavern({kMetaCatalogue, R"([{"type": "SpawnGuestsSystem", "id": "system.spawn_guests",
          "fields": {"_startTimer": 1e9, "_defaultTimerMin": 1e9, "_defaultTimerMax": 1e9}}])",
                     entries});
    }

    const LootItem& Loot(std::string_view id) { return Asset<LootItem>(id); }

    // Takes `loot` for the local player with a generator of that state, as a grant does;
    // returns the loot event.
    GameEventEntity& TakeWithState(const LootItem& loot, std::uint32_t state) {
        SeededRandom random(state);
        return loot.TakeLoot(contexts, player(), random, nullptr);
    }
    // The templates the event granted, in order.
    static std::vector<std::string> Granted(const GameEventEntity& event) {
        std::vector<std::string> ids;
        if (event.hasTakeLootResult()) {
            for (const InventoryEntity* item : event.takeLootResult()->Items) {
                ids.push_back(item->asset()->Value->id());
            }
        }
        return ids;
    }

    l10n::LocalisationTable texts{{{"label.warning", "Warning"},
                                   {"text.more_gems", "You need more gems."},
                                   {"label.close", "Close"}}};
};

}  // namespace tavern::testing
