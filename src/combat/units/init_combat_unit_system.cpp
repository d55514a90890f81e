/*
 * Collects units that come to be marked InitCombat and restores them in one pass, skipping those
 * whose mark is gone by the time Filter runs.
 */
#include "combat/units/init_combat_unit_system.hpp"

#include "gen/contexts.hpp"

namespace CoreCombat::Systems {

InitCombatUnitSystem::InitCombatUnitSystem(Contexts& contexts)
    : ReactiveSystem(contexts.unit().CreateCollector(UnitMatcher::InitCombat())) {}

bool InitCombatUnitSystem::Filter(UnitEntity* unit) {
    return unit->isInitCombat();
}

void InitCombatUnitSystem::Execute(std::vector<UnitEntity*>& units) {
    for (UnitEntity* unit : units) {
        // A unit without health has nothing to refill but still loses its died flag.
        if (unit->hasHealth()) {
            unit->ReplaceHealth(unit->health()->MaxValue, unit->health()->MaxValue);
        }
        unit->isDied(false);
    }
}

}  // namespace CoreCombat::Systems
