#pragma once

#include <memory>
#include <vector>

#include "frame/system_registry.hpp"
#include "presentation/items/order_item_system.hpp"

namespace View::Systems {

// Shows a tray with the ordered item in the hands of a worker who carries a guest's order.
class ShowWorkerOrderItemSystem : public ShowOrderItemSystem {
public:
    using OrderItemSystem::Execute;

protected:
    std::unique_ptr<ecs::ICollector> GetTrigger(ecs::Context<UnitEntity>& context) override;
    bool Filter(UnitEntity* entity) override;
    void Execute(std::vector<UnitEntity*>& entities) override;
};

TAVERN_REGISTER_SYSTEM(ShowWorkerOrderItemSystem);

}  // namespace View::Systems
