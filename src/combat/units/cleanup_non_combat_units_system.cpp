/*
 * Watches for units that hold a combat index without being enemies and strips the index from those
 * outside the local party. Filter makes the whole decision, so Execute removes without asking
 * again.
 */
#include "combat/units/cleanup_non_combat_units_system.hpp"

#include <algorithm>

#include "gen/contexts.hpp"
#include "gen/player.hpp"

namespace CoreCombat::Systems {

CleanupNonCombatUnitsSystem::CleanupNonCombatUnitsSystem(Contexts& contexts)
    : ReactiveSystem(contexts.unit().CreateCollector(
          UnitMatcher::AllOf({UnitMatcher::CombatIndex()}).NoneOf({UnitMatcher::Enemy()}))),
      _contexts(contexts) {}

bool CleanupNonCombatUnitsSystem::Filter(UnitEntity* unit) {
    const PlayerEntity* local = _contexts.player().localEntity();
    // The collected unit may have changed since, so both conditions are tested again;
    // RemoveCombatIndex relies on the index still being there.
    if (!unit->hasCombatIndex() || unit->isEnemy() || local == nullptr) {
        return false;
    }
    // Without a party no unit can belong to one, so the index is stale.
    if (!local->hasCombatUnits()) {
        return true;
    }
    const auto& units = local->combatUnits()->Units;
    // A party component whose list is null gives false, and the unit keeps its index.
    return units && std::find(units->begin(), units->end(), unit) == units->end();
}

void CleanupNonCombatUnitsSystem::Execute(std::vector<UnitEntity*>& units) {
    for (UnitEntity* unit : units) {
        unit->RemoveCombatIndex();
    }
}

}  // namespace CoreCombat::Systems
