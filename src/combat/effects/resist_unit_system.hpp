#pragma once

#include <vector>

#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/unit_effect.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

class Contexts;

namespace CoreAbilities::Systems {

// Takes a unit's resistance off each hit it is dealt, before armour and health see the hit.
// A lasting effect keeps the damage it was cast with, for its later strikes.
class ResistUnitSystem : public ecs::ReactiveSystem<UnitEffectEntity> {
public:
    static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Processing;

    using Inject = di::Deps<Contexts>;
    explicit ResistUnitSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(UnitEffectEntity* effect) override;
    void Execute(std::vector<UnitEffectEntity*>& effects) override;
};

}  // namespace CoreAbilities::Systems

TAVERN_REGISTER_SYSTEM(CoreAbilities::Systems::ResistUnitSystem);
