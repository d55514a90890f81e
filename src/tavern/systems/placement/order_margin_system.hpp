#pragma once

#include <vector>

#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "gen/placement.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

namespace Core::Systems::Placement {

// Raises the price of a new item by the base revenue of every order-margin placement whose
// margin item is the item's template. Items that already exist keep their price when such a
// placement levels up.
class OrderMarginSystem : public ecs::ReactiveSystem<InventoryEntity> {
public:
    static constexpr OrderingLayerType Layer = OrderingLayerType::Processing;

    using Inject = di::Deps<Contexts>;
    explicit OrderMarginSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(InventoryEntity* entity) override;
    void Execute(std::vector<InventoryEntity*>& entities) override;

private:
    Contexts& _contexts;
    ecs::Group<PlacementEntity>& _marginPlacements;
};

TAVERN_REGISTER_SYSTEM(OrderMarginSystem);

}  // namespace Core::Systems::Placement
