#pragma once

#include <vector>

#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/inventory.hpp"
#include "gen/objective.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/group.hpp"
#include "platform/ecs/reactive_system.hpp"

#include "gen/contexts.hpp"

namespace Objectives::Systems {

// Counts every gain of a currency towards its owner's open "collect this currency" objectives,
// whatever its source; Current stops at Amount.
class CollectCurrencySystem : public ecs::ReactiveSystem<InventoryEntity> {
public:
    static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Processing;

    using Inject = di::Deps<Contexts>;
    explicit CollectCurrencySystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(InventoryEntity* entity) override;
    void Execute(std::vector<InventoryEntity*>& entities) override;

private:
    ecs::Group<ObjectiveEntity>& _open;
    std::vector<ObjectiveEntity*> _snapshot;
};

}  // namespace Objectives::Systems

TAVERN_REGISTER_SYSTEM(Objectives::Systems::CollectCurrencySystem);
