#pragma once

#include <gmock/gmock.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "gen/command.hpp"
#include "gen/inventory.hpp"
#include "gen/placement.hpp"
#include "gen/player.hpp"
#include "gen/unit.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "model/assets/placement_scriptable_entity.hpp"
#include "model/contexts_extensions.hpp"
#include "model/core_entity_indices.hpp"
#include "platform/ecs/system.hpp"
#include "tavern/core_config.hpp"
#include "tavern/placement_point.hpp"
#include "tavern/providers/currency_provider_scriptable.hpp"
#include "tavern/rarity_type.hpp"
#include "tests/support/headless_fixture.hpp"

namespace tavern::testing {

// The tavern's systems against one small game: four currencies (gold primary soft, coins
// secondary soft, gems hard, reviews), a rarity, a character card and two equipment pieces,
// a hall with seats, workers and guests ranks, a kitchen that makes stew, a pantry that stores
// it, their points, and the local player with its four wallets.
class ServiceTest : public HeadlessFixture {
protected:
    using CurrencyNumber = Core::Types::CurrencyNumber;

    ServiceTest();

    // Loads one more asset file holding `json` (an entry or an array of entries).
    void Load(const std::string& json);
    template <class T>
    const T& Get(std::string_view id) const {
        return engine->assets().Get<T>(id);
    }

    // Runs a system's execute phase once, as the loop does.
    static void Run(ecs::IExecuteSystem& system) { system.Execute(); }

    const InventoryScriptableEntity& item(std::string_view id) const {
        return Get<InventoryScriptableEntity>(id);
    }
    const PlacementScriptableEntity& placementData(std::string_view id) const {
        return Get<PlacementScriptableEntity>(id);
    }
    const PlacementPoint& point(std::string_view id) const { return Get<PlacementPoint>(id); }
    const RarityType& rarity() const { return Get<RarityType>("rarity.rare"); }
    const Core::Scriptables::CoreConfig& config() const {
        return Get<Core::Scriptables::CoreConfig>("config.core");
    }
    Core::Scriptables::CurrencyProviderScriptable& currencies() { return *currencies_; }

    PlayerEntity& player() { return *player_; }
    // The local player's wallet of the currency, holding `amount` now.
    InventoryEntity& Wallet(std::string_view currency, double amount);
    double Balance(std::string_view currency);

    // A placement of the definition on the point, as the build command leaves it completed.
    PlacementEntity& Build(std::string_view data, std::string_view pointId = "point.plain");

    // A command of the local player; the caller adds the command component.
    CommandEntity& Command();
    CommandEntity& Command(PlayerEntity& actor);

    // The player's card of the unit template, with `count` copies, and its character.
    InventoryEntity& Card(std::string_view cardId = "item.card.cook", std::int32_t count = 1,
                          PlayerEntity* owner = nullptr);
    UnitEntity& Character(InventoryEntity& card);
    // A guest seated at the placement.
    UnitEntity& Guest(PlacementEntity& placement);

    // The amounts credited to the player in gains of the currency not yet stacked.
    double Gained(std::string_view currency, const PlayerEntity* owner = nullptr);

private:
    int files_ = 0;
    std::unique_ptr<Core::Scriptables::CurrencyProviderScriptable> currencies_;
    PlayerEntity* player_ = nullptr;
};

}  // namespace tavern::testing
