#pragma once

#include <vector>

#include "frame/system_registry.hpp"
#include "gen/player.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

class Contexts;

namespace CoreCombat::Systems {

// Fills the party of a new run: each card's unit (made from the card's definition when the
// card has none yet), numbered by party position and marked to be made ready for combat.
class InitCombatUnitsSystem : public ecs::ReactiveSystem<PlayerEntity> {
public:
    using Inject = di::Deps<Contexts>;
    explicit InitCombatUnitsSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(PlayerEntity* player) override;
    void Execute(std::vector<PlayerEntity*>& players) override;

private:
    Contexts& _contexts;
};

}  // namespace CoreCombat::Systems

TAVERN_REGISTER_SYSTEM(CoreCombat::Systems::InitCombatUnitsSystem);
