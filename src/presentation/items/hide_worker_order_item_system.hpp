#pragma once

#include <memory>
#include <vector>

#include "frame/system_registry.hpp"
#include "presentation/items/order_item_system.hpp"

namespace View::Systems {

// Takes the tray out of the hands of a worker who no longer carries the order.
class HideWorkerOrderItemSystem : public OrderItemSystem {
public:
    using OrderItemSystem::Execute;

protected:
    std::unique_ptr<ecs::ICollector> GetTrigger(ecs::Context<UnitEntity>& context) override;
    bool Filter(UnitEntity* entity) override;
    void Execute(std::vector<UnitEntity*>& entities) override;
};

TAVERN_REGISTER_SYSTEM(HideWorkerOrderItemSystem);

}  // namespace View::Systems
