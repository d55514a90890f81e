#pragma once

#include <vector>

#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/unit.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

class Contexts;

namespace Core::Systems::Unit {

// Clears a unit's order state (order, mood, taken and complete flags) whenever it gets a
// placement or moves to another one.
class CleanupNewPlacementUnitSystem : public ecs::ReactiveSystem<UnitEntity> {
public:
    static constexpr OrderingLayerType Layer = OrderingLayerType::Late;

    using Inject = di::Deps<Contexts>;
    explicit CleanupNewPlacementUnitSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(UnitEntity* entity) override;
    void Execute(std::vector<UnitEntity*>& entities) override;
};

}  // namespace Core::Systems::Unit

TAVERN_REGISTER_SYSTEM(Core::Systems::Unit::CleanupNewPlacementUnitSystem);
