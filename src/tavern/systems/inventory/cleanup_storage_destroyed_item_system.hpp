#pragma once

#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "platform/di/deps.hpp"
#include "tavern/systems/snapshot_cleanup_system.hpp"

namespace Core::Systems::Inventory {

// At the end of the frame takes every destroyed item out of the storage of the placement that
// holds it, before the item itself goes.
class CleanupStorageDestroyedItemSystem : public GroupCleanupSystem<InventoryEntity> {
public:
    using Inject = di::Deps<Contexts>;
    explicit CleanupStorageDestroyedItemSystem(Contexts& contexts);

protected:
    void Clean(InventoryEntity& item) override;
};

TAVERN_REGISTER_SYSTEM(CleanupStorageDestroyedItemSystem);

}  // namespace Core::Systems::Inventory
