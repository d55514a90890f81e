#pragma once

#include <vector>

#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

namespace Core::Systems::Inventory {

// Gives new unit cards and equipment pieces level and rank 1 (a loaded item keeps its own)
// and flags equipment as such; other items are left without level and rank.
class InitInventoryItemSystem : public ecs::ReactiveSystem<InventoryEntity> {
public:
    using Inject = di::Deps<Contexts>;
    explicit InitInventoryItemSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(InventoryEntity* entity) override;
    void Execute(std::vector<InventoryEntity*>& entities) override;
};

TAVERN_REGISTER_SYSTEM(InitInventoryItemSystem);

}  // namespace Core::Systems::Inventory
