#pragma once

#include <vector>

#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

namespace Core::Systems::Inventory {

// Flags Destroyed the cards, equipment pieces and usable items that are not an owner's stack
// and whose Count came to 0 or less. A player's own stack stays, even when empty.
class DestroyEmptyItemsSystem : public ecs::ReactiveSystem<InventoryEntity> {
public:
    static constexpr OrderingLayerType Layer = OrderingLayerType::Late;

    using Inject = di::Deps<Contexts>;
    explicit DestroyEmptyItemsSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(InventoryEntity* entity) override;
    void Execute(std::vector<InventoryEntity*>& entities) override;
};

TAVERN_REGISTER_SYSTEM(DestroyEmptyItemsSystem);

}  // namespace Core::Systems::Inventory
