#pragma once

#include <vector>

#include "frame/system_registry.hpp"
#include "gen/inventory.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

class Contexts;

namespace Core::Systems::Unit {

// Makes the unit of every primary unit card: the card's single stacked entity gets exactly one
// unit entity (without a scene object until it is attached), and card and unit refer to each
// other.
class CreateCardItemUnitSystem : public ecs::ReactiveSystem<InventoryEntity> {
public:
    using Inject = di::Deps<Contexts>;
    explicit CreateCardItemUnitSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(InventoryEntity* entity) override;
    void Execute(std::vector<InventoryEntity*>& entities) override;

private:
    Contexts& _contexts;
};

}  // namespace Core::Systems::Unit

TAVERN_REGISTER_SYSTEM(Core::Systems::Unit::CreateCardItemUnitSystem);
