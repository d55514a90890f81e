/*
 * Declares the cleanup that ends the life of flagged inventory entities, one Clean call per
 * entity.
 */
#pragma once

#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "platform/di/deps.hpp"
#include "tavern/systems/snapshot_cleanup_system.hpp"

namespace Core::Systems::Inventory {

// At the end of the frame destroys every item flagged Destroyed.
class DestroyItemSystem : public GroupCleanupSystem<InventoryEntity> {
public:
    // Removal has to come after CleanupStorageDestroyedItemSystem, which still reads the item's
    // Storage component to find the placement holding it.
    static constexpr OrderingLayerType Layer = OrderingLayerType::Postprocessing;

    using Inject = di::Deps<Contexts>;
    explicit DestroyItemSystem(Contexts& contexts);

protected:
    void Clean(InventoryEntity& entity) override;
};

TAVERN_REGISTER_SYSTEM(DestroyItemSystem);

}  // namespace Core::Systems::Inventory
