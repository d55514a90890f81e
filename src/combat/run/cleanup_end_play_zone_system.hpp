#pragma once

#include "frame/system_registry.hpp"
#include "gen/player.hpp"
#include "platform/di/deps.hpp"
#include "tavern/systems/snapshot_cleanup_system.hpp"

class Contexts;

namespace CoreCombat::Systems {

// At the end of the frame in which the local player's run ended, takes the run state off:
// the position, the party and the end flag. The rewards stay for the dungeon screen.
class CleanupEndPlayZoneSystem : public Core::Systems::GroupCleanupSystem<PlayerEntity> {
public:
    using Inject = di::Deps<Contexts>;
    explicit CleanupEndPlayZoneSystem(Contexts& contexts);

protected:
    void Clean(PlayerEntity& player) override;
};

}  // namespace CoreCombat::Systems

TAVERN_REGISTER_SYSTEM(CoreCombat::Systems::CleanupEndPlayZoneSystem);
