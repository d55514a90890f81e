#pragma once

#include <vector>

#include "frame/system_registry.hpp"
#include "gen/unit.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

class Contexts;

namespace CoreCombat::Systems {

// Makes a unit marked InitCombat ready for a run: alive at full health.
class InitCombatUnitSystem : public ecs::ReactiveSystem<UnitEntity> {
public:
    using Inject = di::Deps<Contexts>;
    explicit InitCombatUnitSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(UnitEntity* unit) override;
    void Execute(std::vector<UnitEntity*>& units) override;
};

}  // namespace CoreCombat::Systems

TAVERN_REGISTER_SYSTEM(CoreCombat::Systems::InitCombatUnitSystem);
