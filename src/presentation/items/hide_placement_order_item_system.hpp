#pragma once

#include <memory>
#include <vector>

#include "frame/system_registry.hpp"
#include "presentation/items/order_item_system.hpp"

namespace View::Systems {

// Takes the tray away from the seat of a guest whose order ended (or who sits down without
// one, clearing what an earlier guest left there).
class HidePlacementOrderItemSystem : public OrderItemSystem {
public:
    using OrderItemSystem::Execute;

protected:
    std::unique_ptr<ecs::ICollector> GetTrigger(ecs::Context<UnitEntity>& context) override;
    bool Filter(UnitEntity* entity) override;
    void Execute(std::vector<UnitEntity*>& entities) override;
};

TAVERN_REGISTER_SYSTEM(HidePlacementOrderItemSystem);

}  // namespace View::Systems
