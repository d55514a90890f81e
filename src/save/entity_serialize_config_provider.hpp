#pragma once

#include <vector>

#include "platform/di/deps.hpp"
#include "platform/ecs/ordered_set.hpp"
#include "save/entity_serialize_config.hpp"
#include "save/saved_units.hpp"

class Contexts;
class InventoryScriptableEntity;
class UnitEntity;

namespace Storage {

class StoreScriptableDataManager;

// The save table: the ten entries in the order of writing, clearing and rebuilding
// ("Inventory", "Workers", "Player", "Points", "Placements", "Unit_Cleanup",
// "Inventory_Cleanup", "Objectives", "LootItems", "Camera"), built once. The entries' groups
// are live groups of their contexts, so each save sees the entities that match then.
class EntitySerializeConfigProvider {
public:
    using Inject = di::Deps<Contexts, StoreScriptableDataManager>;

    EntitySerializeConfigProvider(Contexts& contexts,
                                  StoreScriptableDataManager& storeScriptableDataManager);

    const std::vector<EntitySerializeConfig>& Configs() const { return _configs; }

    ecs::OrderedSet<UnitEntity*> LoadUnitsFromAssets(
        const std::vector<const InventoryScriptableEntity*>& cardAssets) {
        return _units.LoadUnitsFromAssets(cardAssets);
    }

private:
    EntitySerializeConfig InventoryEntry();
    EntitySerializeConfig WorkersEntry();
    EntitySerializeConfig PlayerEntry();
    EntitySerializeConfig PointsEntry();
    EntitySerializeConfig PlacementsEntry();
    EntitySerializeConfig UnitCleanupEntry();
    EntitySerializeConfig InventoryCleanupEntry();
    EntitySerializeConfig ObjectivesEntry();
    EntitySerializeConfig LootItemsEntry();
    EntitySerializeConfig CameraEntry();

    Contexts& _contexts;
    StoreScriptableDataManager& _registry;
    SavedUnits _units;
    std::vector<EntitySerializeConfig> _configs;
};

}  // namespace Storage
