/*
 * Fills a two-way registry between identifiers and asset addresses from the engine's asset
 * database and answers lookups in both directions. Construct walks a fixed list of kinds, and what
 * it finds goes through Insert, which keeps _map (asset to identifier) and _objects (identifier to
 * assets) in step. A lookup that finds nothing gives an empty text or nullptr instead of throwing.
 */
#include "save/store_scriptable_data_manager.hpp"

#include <type_traits>

#include "combat/ability.hpp"
#include "combat/level_config.hpp"
#include "combat/zone_config.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "model/assets/objective_scriptable_entity.hpp"
#include "model/assets/placement_scriptable_entity.hpp"
#include "model/assets/unit_scriptable_entity.hpp"
#include "platform/engine/asset_database.hpp"
#include "platform/engine/engine.hpp"
#include "progression/loot_item.hpp"
#include "progression/objective_group.hpp"
#include "tavern/equipment_slot.hpp"
#include "tavern/placement_point.hpp"
#include "tavern/rarity_type.hpp"
#include "tavern/specialization_type.hpp"

namespace Storage {
namespace {

// Find returns a reference, so its empty answer needs an object that outlives the call.
const std::string NoIdentifier;

// The kinds of asset that saved state refers to. A kind that is not an engine asset yet has
// nothing in the database to register.
template <class... Kinds>
struct SupportedTypes {
    static void AddFrom(StoreScriptableDataManager& registry, const engine::AssetDatabase& assets) {
        (AddKind<Kinds>(registry, assets), ...);
    }

    template <class T>
    static void AddKind(StoreScriptableDataManager& registry, const engine::AssetDatabase& assets) {
        // Decided at compile time, so FindAll is not even instantiated for a kind that fails the
        // test. The test needs the complete type of the kind, hence the includes above.
        if constexpr (std::is_base_of_v<engine::Asset, T>) {
            for (T* asset : assets.FindAll<T>()) {
                registry.Add<T>(asset->id(), asset);
            }
        }
    }
};

using SavedKinds =
    SupportedTypes<InventoryScriptableEntity, PlacementScriptableEntity, UnitScriptableEntity,
                   ObjectiveScriptableEntity, PlacementPoint, LootItem, ObjectiveGroup, RarityType,
                   SpecializationType, EquipmentSlot, Ability, LevelConfig, ZoneConfig>;

}  // namespace

void StoreScriptableDataManager::Construct(engine::Engine& engine) {
    AddAssets(engine.assets());
}

void StoreScriptableDataManager::AddAssets(const engine::AssetDatabase& assets) {
    SavedKinds::AddFrom(*this, assets);
}

void StoreScriptableDataManager::Insert(std::string id, Key key) {
    if (_map.contains(key)) {
        return;
    }
    std::vector<Key>& keys = _objects[id];
    // A second asset of the same kind under a taken identifier enters neither map: with "a" naming
    // X, adding Y of that kind under "a" leaves GetObject at X and GetGuid of Y empty.
    for (const Key& known : keys) {
        if (known.kind == key.kind) {
            return;
        }
    }
    keys.push_back(key);
    _map.emplace(key, std::move(id));
}

const std::string& StoreScriptableDataManager::Find(Key key) const {
    if (key.address == nullptr) {
        return NoIdentifier;
    }
    auto found = _map.find(key);
    return found == _map.end() ? NoIdentifier : found->second;
}

const void* StoreScriptableDataManager::Find(std::string_view id, const void* kind) const {
    auto found = _objects.find(id);
    if (found == _objects.end()) {
        return nullptr;
    }
    for (const Key& key : found->second) {
        if (key.kind == kind) {
            return key.address;
        }
    }
    return nullptr;
}

}  // namespace Storage
