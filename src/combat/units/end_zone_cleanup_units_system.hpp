#pragma once

#include <vector>

#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/player.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

class Contexts;

namespace CoreCombat::Systems {

// When a run ends, its party's units leave combat: their combat indices and the effects on
// them go.
class EndZoneCleanupUnitsSystem : public ecs::ReactiveSystem<PlayerEntity> {
public:
    static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Processing;

    using Inject = di::Deps<Contexts>;
    explicit EndZoneCleanupUnitsSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(PlayerEntity* player) override;
    void Execute(std::vector<PlayerEntity*>& players) override;

private:
    Contexts& _contexts;
};

}  // namespace CoreCombat::Systems

TAVERN_REGISTER_SYSTEM(CoreCombat::Systems::EndZoneCleanupUnitsSystem);
