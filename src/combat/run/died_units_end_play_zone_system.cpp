/*
 * Watches parties outside combat and, when nobody in one is left alive, marks the run as ended
 * without success and drops its rewards.
 */
#include "combat/run/died_units_end_play_zone_system.hpp"

#include "gen/contexts.hpp"

namespace CoreCombat::Systems {

DiedUnitsEndPlayZoneSystem::DiedUnitsEndPlayZoneSystem(Contexts& contexts)
    : ReactiveSystem(contexts.player().CreateCollector(
          PlayerMatcher::AllOf({PlayerMatcher::CombatUnits()})
              .NoneOf({PlayerMatcher::InCombat(), PlayerMatcher::CombatAI()}))) {}

bool DiedUnitsEndPlayZoneSystem::Filter(PlayerEntity* player) {
    // A party whose units are not made yet is not dead.
    return !player->isInCombat() && player->hasCombatUnits() && player->combatUnits()->Units &&
           player->combatUnits()->AliveUnits().empty();
}

void DiedUnitsEndPlayZoneSystem::Execute(std::vector<PlayerEntity*>& players) {
    for (PlayerEntity* player : players) {
        // The false value matters beyond this system: EndPlayZoneSystem pays only when Success is
        // true, and RemoveZoneRewards then clears the gathered loot.
        player->ReplaceEndPlayZone(false);
        if (player->hasZoneRewards()) {
            player->RemoveZoneRewards();
        }
    }
}

}  // namespace CoreCombat::Systems
