#pragma once

#include <vector>

#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/unit_effect.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

class Contexts;

namespace CoreCombat::Systems {

// Deals each hit to its living target: armour takes a flat part off, health never drops below
// 0, and a unit left without health has died.
class TakeDamageSystem : public ecs::ReactiveSystem<UnitEffectEntity> {
public:
    static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Postprocessing;

    using Inject = di::Deps<Contexts>;
    explicit TakeDamageSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(UnitEffectEntity* effect) override;
    void Execute(std::vector<UnitEffectEntity*>& effects) override;
};

}  // namespace CoreCombat::Systems

TAVERN_REGISTER_SYSTEM(CoreCombat::Systems::TakeDamageSystem);
