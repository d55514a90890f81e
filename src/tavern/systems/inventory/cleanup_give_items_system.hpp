#pragma once

#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "platform/di/deps.hpp"
#include "tavern/systems/snapshot_cleanup_system.hpp"

namespace Core::Systems::Inventory {

// At the end of the frame clears the Give flag of the frame's gains.
class CleanupGiveItemsSystem : public GroupCleanupSystem<InventoryEntity> {
public:
    using Inject = di::Deps<Contexts>;
    explicit CleanupGiveItemsSystem(Contexts& contexts);

protected:
    void Clean(InventoryEntity& entity) override;
};

TAVERN_REGISTER_SYSTEM(CleanupGiveItemsSystem);

}  // namespace Core::Systems::Inventory
