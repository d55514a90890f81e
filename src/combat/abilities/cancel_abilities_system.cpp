/*
 * Serves cancel requests by undoing the ability's effect on the unit and then dropping its entry
 * from the unit's ability map. The entry is the only source of the level and rank to undo, since
 * the request names just the unit and the ability.
 */
#include "combat/abilities/cancel_abilities_system.hpp"

#include "combat/ability.hpp"
#include "combat/ability_usage_context.hpp"
#include "gen/contexts.hpp"
#include "gen/unit.hpp"

namespace CoreAbilities::Systems {

CancelAbilitiesSystem::CancelAbilitiesSystem(Contexts& contexts)
    : ReactiveSystem(contexts.unitEffect().CreateCollector(UnitEffectMatcher::AllOf(
          {UnitEffectMatcher::Target(), UnitEffectMatcher::CancelAbility()}))),
      _contexts(contexts) {}

// Component presence is tested first because the lines below read both records.
bool CancelAbilitiesSystem::Filter(UnitEffectEntity* entity) {
    if (!entity->hasTarget() || !entity->hasCancelAbility()) {
        return false;
    }
    const UnitEntity* unit = entity->target()->Value;
    return unit != nullptr && unit->isEnabled() && unit->hasAbilities() &&
           unit->abilities()->Map.Contains(entity->cancelAbility()->Value);
}

void CancelAbilitiesSystem::Execute(std::vector<UnitEffectEntity*>& entities) {
    for (UnitEffectEntity* request : entities) {
        UnitEntity& unit = *request->target()->Value;
        const Ability* ability = request->cancelAbility()->Value;
        // An earlier request of the batch may already have taken it off.
        if (!unit.hasAbilities()) {
            continue;
        }
        // A reference to the unit's own map, not a copy, so `stats` points into live data.
        auto& map = unit.abilities()->Map;
        const auto* stats = map.Find(ability);
        if (stats == nullptr) {
            continue;
        }
        // Cancel comes before the erase because `stats` points at the entry being removed.
        // Abilities work out the amount to take back from this level and rank, so other numbers
        // would leave part of the bonus behind.
        ability->Cancel(AbilityUsageContext{&_contexts, &unit, stats->Level, stats->Rank});
        // The map is changed in place: nothing is told of a cancel.
        unit.abilities()->Map.Erase(ability);
    }
}

}  // namespace CoreAbilities::Systems
