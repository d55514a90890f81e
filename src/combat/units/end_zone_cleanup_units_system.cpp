#include "combat/units/end_zone_cleanup_units_system.hpp"

#include "combat/battle/battle_teardown.hpp"
#include "gen/contexts.hpp"
#include "gen/unit.hpp"

namespace CoreCombat::Systems {

EndZoneCleanupUnitsSystem::EndZoneCleanupUnitsSystem(Contexts& contexts)
    : ReactiveSystem(contexts.player().CreateCollector(
          PlayerMatcher::AllOf({PlayerMatcher::CombatUnits(), PlayerMatcher::EndPlayZone()}))),
      _contexts(contexts) {}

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
            // The run's last battle may still be open; its effects on the party end here, as
            // its teardown will no longer find the party. So does a step the run was left in:
            // a unit still marked as stepping could never act in a later battle.
            BattleTeardown::DestroyEffectsOn(_contexts, *unit);
            unit->isStep(false);
            if (unit->hasStepTarget()) {
                unit->RemoveStepTarget();
            }
        }
    }
}

}  // namespace CoreCombat::Systems
