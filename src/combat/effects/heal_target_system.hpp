#pragma once

#include <vector>

#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/unit_effect.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

class Contexts;

namespace CoreAbilities::Systems {

// Restores health up to the maximum. A heal never lowers health, not even on a unit whose
// health lies above a maximum that has just dropped; it leaves a dead unit dead.
class HealTargetSystem : public ecs::ReactiveSystem<UnitEffectEntity> {
public:
    static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Postprocessing;

    using Inject = di::Deps<Contexts>;
    explicit HealTargetSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(UnitEffectEntity* effect) override;
    void Execute(std::vector<UnitEffectEntity*>& effects) override;
};

}  // namespace CoreAbilities::Systems

TAVERN_REGISTER_SYSTEM(CoreAbilities::Systems::HealTargetSystem);
