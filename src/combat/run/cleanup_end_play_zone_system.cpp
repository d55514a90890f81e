/*
 * Strips the finished run from each player in the group that holds both Local and EndPlayZone.
 */
#include "combat/run/cleanup_end_play_zone_system.hpp"

#include "gen/contexts.hpp"

namespace CoreCombat::Systems {

CleanupEndPlayZoneSystem::CleanupEndPlayZoneSystem(Contexts& contexts)
    : GroupCleanupSystem(contexts.player().GetGroup(
          PlayerMatcher::AllOf({PlayerMatcher::Local(), PlayerMatcher::EndPlayZone()}))) {}

// The position and party are removed only if present, but EndPlayZone needs no test because
// membership of the group requires it.
void CleanupEndPlayZoneSystem::Clean(PlayerEntity& player) {
    if (player.hasZonePoint()) {
        player.RemoveZonePoint();
    }
    if (player.hasCombatUnits()) {
        player.RemoveCombatUnits();
    }
    player.RemoveEndPlayZone();
}

}  // namespace CoreCombat::Systems
