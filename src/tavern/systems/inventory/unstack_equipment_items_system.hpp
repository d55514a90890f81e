#pragma once

#include <vector>

#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

namespace Core::Systems::Inventory {

// Splits owned equipment that carries a Count into one entity per piece: Count − 1 new
// pieces of the same template, level, rank and Give flag; the original loses its Count.
class UnstackEquipmentItemsSystem : public ecs::ReactiveSystem<InventoryEntity> {
public:
    static constexpr OrderingLayerType Layer = OrderingLayerType::Processing;

    using Inject = di::Deps<Contexts>;
    explicit UnstackEquipmentItemsSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(InventoryEntity* entity) override;
    void Execute(std::vector<InventoryEntity*>& entities) override;

private:
    Contexts& _contexts;
};

TAVERN_REGISTER_SYSTEM(UnstackEquipmentItemsSystem);

}  // namespace Core::Systems::Inventory
