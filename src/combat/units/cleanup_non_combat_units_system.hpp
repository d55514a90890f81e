#pragma once

#include <vector>

#include "frame/system_registry.hpp"
#include "gen/unit.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

class Contexts;

namespace CoreCombat::Systems {

// Takes a stale combat index off a unit of the player's that is not in the local player's
// party, such as one a save restored after its run had ended.
class CleanupNonCombatUnitsSystem : public ecs::ReactiveSystem<UnitEntity> {
public:
    using Inject = di::Deps<Contexts>;
    explicit CleanupNonCombatUnitsSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(UnitEntity* unit) override;
    void Execute(std::vector<UnitEntity*>& units) override;

private:
    Contexts& _contexts;
};

}  // namespace CoreCombat::Systems

TAVERN_REGISTER_SYSTEM(CoreCombat::Systems::CleanupNonCombatUnitsSystem);
