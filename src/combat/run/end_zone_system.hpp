#pragma once

#include <vector>

#include "combat/levels/i_levels_provider.hpp"
#include "frame/system_registry.hpp"
#include "gen/player.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

class Contexts;

namespace CoreCombat::Systems {

// Ends the local player's run well once a level of the zone's last line is completed outside
// a battle, and raises the dungeon level.
class EndZoneSystem : public ecs::ReactiveSystem<PlayerEntity> {
public:
    using Inject = di::Deps<Contexts, const ILevelsProvider>;
    EndZoneSystem(Contexts& contexts, const ILevelsProvider& levels);
    using ReactiveSystem::Execute;

protected:
    bool Filter(PlayerEntity* player) override;
    void Execute(std::vector<PlayerEntity*>& players) override;

private:
    const ILevelsProvider& _levels;
};

}  // namespace CoreCombat::Systems

TAVERN_REGISTER_SYSTEM(CoreCombat::Systems::EndZoneSystem);
