#pragma once

#include <vector>

#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

namespace Core::Systems::Inventory {

// Merges a gained unit card or puzzle piece into its owner's stack of that template (the
// stack's Count grows by the gain's Count, or by 1 without one, and the gain goes), or makes
// it the owner's stack when there is none yet (with Count at least 1).
class StackUnitCardSystem : public ecs::ReactiveSystem<InventoryEntity> {
public:
    static constexpr OrderingLayerType Layer = OrderingLayerType::Processing;

    using Inject = di::Deps<Contexts>;
    explicit StackUnitCardSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(InventoryEntity* entity) override;
    void Execute(std::vector<InventoryEntity*>& entities) override;

private:
    Contexts& _contexts;
};

TAVERN_REGISTER_SYSTEM(StackUnitCardSystem);

}  // namespace Core::Systems::Inventory
