#pragma once

#include <vector>

#include "frame/system_registry.hpp"
#include "gen/player.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

class Contexts;

namespace CoreCombat::Systems {

// Ends a run badly once no member of the party is alive outside a battle: its loot is lost.
class DiedUnitsEndPlayZoneSystem : public ecs::ReactiveSystem<PlayerEntity> {
public:
    using Inject = di::Deps<Contexts>;
    explicit DiedUnitsEndPlayZoneSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(PlayerEntity* player) override;
    void Execute(std::vector<PlayerEntity*>& players) override;
};

}  // namespace CoreCombat::Systems

TAVERN_REGISTER_SYSTEM(CoreCombat::Systems::DiedUnitsEndPlayZoneSystem);
