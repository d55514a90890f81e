#include "combat/units/end_zone_cleanup_units_system.hpp"

#include "gen/contexts.hpp"
#include "gen/unit.hpp"

namespace CoreCombat::Systems {

EndZoneCleanupUnitsSystem::EndZoneCleanupUnitsSystem(Contexts& contexts)
    : ReactiveSystem(contexts.player().CreateCollector(
          PlayerMatcher::AllOf({PlayerMatcher::CombatUnits(), PlayerMatcher::EndPlayZone()}))) {}

bool EndZoneCleanupUnitsSystem::Filter(PlayerEntity* player) {
    return player->hasCombatUnits() && player->hasEndPlayZone();
}

void EndZoneCleanupUnitsSystem::Execute(std::vector<PlayerEntity*>& players) {
    for (PlayerEntity* player : players) {
        if (!player->combatUnits()->Units) {
            continue;
        }
        for (UnitEntity* unit : *player->combatUnits()->Units) {
            if (unit->hasCombatIndex()) {
                unit->RemoveCombatIndex();
            }
        }
    }
}

}  // namespace CoreCombat::Systems
