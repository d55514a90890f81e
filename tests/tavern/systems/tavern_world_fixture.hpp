#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frame/container_helper.hpp"
#include "gen/command.hpp"
#include "gen/game.hpp"
#include "gen/placement.hpp"
#include "gen/placement/placement_event_systems.hpp"
#include "model/assets/placement_scriptable_entity.hpp"
#include "model/core_entity_indices.hpp"
#include "tavern/core_config.hpp"
#include "tavern/core_feature.hpp"
#include "tavern/placement_point.hpp"
#include "tavern/providers/currency_provider_scriptable.hpp"
#include "tavern/systems/core_system_asset_types.hpp"
#include "tavern/systems/game/init_default_items_system.hpp"
#include "tavern/systems/game/init_game_system.hpp"
#include "tavern/systems/placement/dependencies_placements_system.hpp"
#include "tavern/systems/rank/update_service_workers_capacity_system.hpp"
#include "tavern/tavern_asset_types.hpp"
#include "tavern/units/setup_service_worker_fsm_system.hpp"
#include "tavern/units/spawn_guests_system.hpp"
#include "tests/tavern/systems/tavern_frame_fixture.hpp"

namespace tavern::testing {

// A small tavern: four currencies, the tuning constants, a bar (10 levels per rank, guests,
// base revenue 5) and a kitchen (no guests) with their points, and the new-game systems.
inline constexpr const char* kTavernData = R"([
  {"type": "InventoryScriptableEntity", "id": "item.gems", "fields": {"_id": "gems", "IsCurrency": true}},
  {"type": "InventoryScriptableEntity", "id": "item.gold", "fields": {"_id": "gold", "IsCurrency": true}},
  {"type": "InventoryScriptableEntity", "id": "item.silver", "fields": {"_id": "silver", "IsCurrency": true}},
  {"type": "InventoryScriptableEntity", "id": "item.reviews", "fields": {"_id": "reviews", "IsCurrency": true}},
  {"type": "InventoryScriptableEntity", "id": "item.stew", "fields": {"_id": "stew"}},
  {"type": "CoreConfig", "id": "config.core", "fields": {
    "_startPlayerRankPrice": {"Amount": 40, "Currency": "item.reviews"},
    "_rankProgression": 10, "_playerUpgradeExpBase": 1.5, "_placementUpgradeExpBase": 1.0,
    "_unitUpgradeExpBase": 1.1, "_workerRevenueSwitchLevel": 10,
    "_workerRevenueBaseValue": 1, "_workerRevenueExpBase": 1.1,
    "_itemUpgradeExpBase": 1.1, "_mergePuzzleNum": 10}},
  {"type": "CurrencyProviderScriptable", "id": "currency.provider", "fields": {
    "_hardCurrencyItem": {"Amount": 5, "Currency": "item.gems"},
    "_softCurrencyItemPrimary": {"Amount": 1000, "Currency": "item.gold"},
    "_softCurrencyItemSecondary": {"Amount": 20, "Currency": "item.silver"},
    "_reviewsCurrencyItem": {"Amount": 0, "Currency": "item.reviews"}}},
  {"type": "Template", "id": "prefab.bar", "root": {"name": "Bar"}},
  {"type": "PlacementScriptableEntity", "id": "placement.bar", "fields": {"_id": "bar",
    "_levelsPerRank": 10, "_priceMultiplier": 0.5,
    "HasPrice": true, "PriceAmount": 100, "PriceCurrency": "item.gold",
    "HasBaseRevenue": true, "BaseRevenueValue": 5,
    "HasGuests": true, "GuestsCapacity": 2, "IsGuestsRank": true,
    "HasGameObject": true, "GameObjectTarget": "prefab.bar"}},
  {"type": "PlacementScriptableEntity", "id": "placement.kitchen", "fields": {"_id": "kitchen",
    "_levelsPerRank": 10, "HasPrice": true, "PriceAmount": 50, "PriceCurrency": "item.gold",
    "HasItemMaking": true, "ItemMakingDuration": 2, "IsItemMakingRank": true,
    "_makingItems": ["item.stew"]}},
  {"type": "PlacementPoint", "id": "point.bar", "fields": {"_id": "bar", "_variants": ["placement.bar"]}},
  {"type": "PlacementPoint", "id": "point.kitchen",
   "fields": {"_id": "kitchen", "_variants": ["placement.kitchen", "placement.bar"]}},
  {"type": "InitGameSystem", "id": "system.init_game"}
])";

// The tavern's loop as the core installer builds it, over the small tavern above and a
// test's own entries: the tuning constants (also in the Game context), a copy of the
// currency provider, the asset-hosted systems, CoreFeature, then a probe at the end of Basic
// and one at the end of Late, and the placement event systems last in Late. The loop runs
// the new game in the first frame.
class TavernWorldFixture : public TavernFrameFixture {
protected:
    TavernWorldFixture() {
        Core::Scriptables::RegisterTavernAssetTypes(engine->assetTypes());
        Core::Systems::RegisterCoreSystemAssetTypes(engine->assetTypes());
    }

    // `entries`: JSON arrays of further entries, loaded in order after the tavern's. The
    // asset-hosted systems other than the new game are made with nothing to do unless given
    // ("system.default_items", "system.dependencies", "system.spawn_guests",
    // "system.service_workers", "system.service_capacity").
    void StartTavern(std::initializer_list<std::string_view> entries = {}) {
        LoadAssets(kTavernData);
        for (std::string_view json : entries) {
            LoadAssets(std::string(json));
        }
        config = &Asset<Core::Scriptables::CoreConfig>("config.core");
        container.Bind<Core::Scriptables::CoreConfig>().FromInstance(*config);
        contexts.game().ReplaceCoreConfig(config);
        container.BindInterfacesAndSelfTo<Core::Scriptables::CurrencyProviderScriptable>()
            .FromCopyOf(Asset<Core::Scriptables::CurrencyProviderScriptable>("currency.provider"))
            .NonLazy();
        const std::vector<const Core::ScriptableSystem*> systems = {
            &Asset<Core::Systems::Game::InitGameSystem>("system.init_game"),
            &SystemAsset<Core::Systems::Game::InitDefaultItemsSystem>("system.default_items"),
            &SystemAsset<Core::Systems::Placement::DependenciesPlacementsSystem>(
                "system.dependencies"),
            &SystemAsset<Core::Systems::Unit::SpawnGuestsSystem>("system.spawn_guests"),
            &SystemAsset<Core::Systems::Player::SetupServiceWorkerFSMSystem>(
                "system.service_workers"),
            &SystemAsset<Core::Systems::Player::UpdateServiceWorkersCapacitySystem>(
                "system.service_capacity")};
        Core::Installers::ContainerHelper::BindScriptableSystems(container, systems);
        container.Bind<Core::BaseFeature>().To<Core::CoreFeature>().NonLazy();
        placementEvents = std::make_unique<PlacementEventSystems>(contexts);
        container.Bind<Feature>().FromInstance(*placementEvents);
        if (beforeStart) {
            beforeStart();
        }
        StartLoop({Core::SystemType::Of<BasicProbe>(), Core::SystemType::Of<LateProbe>()});
        if (beforeNewGame) {
            beforeNewGame();
        }
        Frames(1);
    }

    template <class T>
    T& SystemAsset(const std::string& id) {
        if (T* found = engine->assets().Find<T>(id)) {
            return *found;
        }
        return engine->assets().Create<T>(id);
    }

    PlayerEntity& player() { return *contexts.player().localEntity(); }
    const InventoryScriptableEntity& Item(std::string_view id) {
        return Asset<InventoryScriptableEntity>(id);
    }
    const PlacementScriptableEntity& Template(std::string_view id) {
        return Asset<PlacementScriptableEntity>(id);
    }
    const PlacementPoint& Point(std::string_view id) { return Asset<PlacementPoint>(id); }

    // The local player's wallet of the currency.
    InventoryEntity* Wallet(std::string_view currency) {
        return Core::Components::ContextExtensions::GetEntityWithPrimaryItem(
            contexts.inventory(), player(), Item(currency));
    }
    double Balance(std::string_view currency) {
        return Wallet(currency)->currency()->Value.Value();
    }
    void SetBalance(std::string_view currency, double amount) {
        Wallet(currency)->ReplaceCurrency(Core::Types::CurrencyNumber(amount));
    }

    PlacementEntity* PlacementOn(std::string_view point) {
        return GetEntityWithOwnerPoint(contexts.placement(), &Point(point));
    }

    // A command of the local player (or `by`) as a panel issues it.
    CommandEntity& NewCommand(PlayerEntity* by = nullptr) {
        CommandEntity& command = *contexts.command().CreateEntity();
        command.AddPlayer(by != nullptr ? by : &player());
        return command;
    }

    // Runs once the tavern is bound, before the container starts: a test's own bindings.
    std::function<void()> beforeStart;
    // Runs once the data is loaded, before the first frame starts the new game.
    std::function<void()> beforeNewGame;
    const Core::Scriptables::CoreConfig* config = nullptr;
    std::unique_ptr<PlacementEventSystems> placementEvents;
};

}  // namespace tavern::testing
