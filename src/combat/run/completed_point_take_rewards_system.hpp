#pragma once

#include <vector>

#include "combat/levels/i_levels_provider.hpp"
#include "frame/system_registry.hpp"
#include "gen/player.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

class Contexts;

namespace CoreCombat::Systems {

// Adds the loot of a level the run has just completed to the run's rewards. A completed slot
// that a load restores has paid already and pays nothing in the loaded frame.
class CompletedPointTakeRewardsSystem : public ecs::ReactiveSystem<PlayerEntity> {
public:
    using Inject = di::Deps<Contexts, const ILevelsProvider>;
    CompletedPointTakeRewardsSystem(Contexts& contexts, const ILevelsProvider& levels);
    using ReactiveSystem::Execute;

protected:
    bool Filter(PlayerEntity* player) override;
    void Execute(std::vector<PlayerEntity*>& players) override;

private:
    const ILevelsProvider& _levels;
};

}  // namespace CoreCombat::Systems

TAVERN_REGISTER_SYSTEM(CoreCombat::Systems::CompletedPointTakeRewardsSystem);
