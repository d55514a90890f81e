#pragma once

#include <vector>

#include "frame/system_registry.hpp"
#include "gen/inventory.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

class Contexts;

namespace CoreAbilities::Systems {

// Marks an item whose template lists abilities as one that grants them.
class InitAbilitiesItemSystem : public ecs::ReactiveSystem<InventoryEntity> {
public:
    using Inject = di::Deps<Contexts>;
    explicit InitAbilitiesItemSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(InventoryEntity* entity) override;
    void Execute(std::vector<InventoryEntity*>& entities) override;
};

}  // namespace CoreAbilities::Systems

TAVERN_REGISTER_SYSTEM(CoreAbilities::Systems::InitAbilitiesItemSystem);
