#pragma once

#include <memory>
#include <vector>

#include "frame/system_registry.hpp"
#include "presentation/items/order_item_system.hpp"

namespace View::Systems {

// Shows a tray with the served item at the eat point of a seated guest's seat.
class ShowPlacementOrderItemSystem : public ShowOrderItemSystem {
public:
    using OrderItemSystem::Execute;

protected:
    std::unique_ptr<ecs::ICollector> GetTrigger(ecs::Context<UnitEntity>& context) override;
    bool Filter(UnitEntity* entity) override;
    void Execute(std::vector<UnitEntity*>& entities) override;
};

TAVERN_REGISTER_SYSTEM(ShowPlacementOrderItemSystem);

}  // namespace View::Systems
