/*
 * Watches the local player's position outside combat and, when the completed slot lies in the
 * zone's last line, flags the run as a success and raises the dungeon level.
 */
#include "combat/run/end_zone_system.hpp"

#include "combat/levels/run_position.hpp"
#include "gen/contexts.hpp"

namespace CoreCombat::Systems {

EndZoneSystem::EndZoneSystem(Contexts& contexts, const ILevelsProvider& levels)
    : ReactiveSystem(contexts.player().CreateCollector(
          PlayerMatcher::AllOf({PlayerMatcher::Local(), PlayerMatcher::ZonePoint()})
              .NoneOf({PlayerMatcher::InCombat()}))),
      _levels(levels) {}

bool EndZoneSystem::Filter(PlayerEntity* player) {
    if (!player->isLocal() || !player->hasZonePoint() || player->isInCombat() ||
        !player->zonePoint()->IsCompleted) {
        return false;
    }
    // A position missing from the graph does not end the run. In a zone of five lines only line
    // index 4 passes.
    const auto position = RunPosition::Current(_levels, *player);
    return position && position->IsLastLine();
}

void EndZoneSystem::Execute(std::vector<PlayerEntity*>& players) {
    for (PlayerEntity* player : players) {
        player->ReplaceEndPlayZone(true);
        // A player without a DungeonLevel counts as level 1, so the first finished zone gives 2.
        player->ReplaceDungeonLevel(
            (player->hasDungeonLevel() ? player->dungeonLevel()->Value : 1) + 1);
    }
}

}  // namespace CoreCombat::Systems
