/*
 * Works through a batch of apply requests one at a time, changing the target unit's ability map
 * and running the ability's own Cancel and Apply around each change. Every request reads the map
 * as the one before it left it, so two requests for the same ability in one batch are weighed
 * against each other.
 */
#include "combat/abilities/apply_abilities_system.hpp"

#include <utility>

#include "combat/ability.hpp"
#include "combat/ability_usage_context.hpp"
#include "gen/contexts.hpp"
#include "gen/unit.hpp"

namespace CoreAbilities::Systems {

using Components::Unit::AbilityApplyStats;
using Components::Unit::AbilityMap;

ApplyAbilitiesSystem::ApplyAbilitiesSystem(Contexts& contexts)
    : ReactiveSystem(contexts.unitEffect().CreateCollector(UnitEffectMatcher::AllOf(
          {UnitEffectMatcher::Target(), UnitEffectMatcher::ApplyAbility()}))),
      _contexts(contexts) {}

// Execute dereferences the target and the ability without tests of its own and relies on these.
bool ApplyAbilitiesSystem::Filter(UnitEffectEntity* entity) {
    return entity->hasTarget() && entity->hasApplyAbility() && entity->target()->Value != nullptr &&
           entity->target()->Value->isEnabled() && entity->applyAbility()->Value != nullptr;
}

void ApplyAbilitiesSystem::Execute(std::vector<UnitEffectEntity*>& entities) {
    for (UnitEffectEntity* request : entities) {
        UnitEntity& unit = *request->target()->Value;
        const Ability* ability = request->applyAbility()->Value;
        const std::int32_t level = request->applyAbility()->Level;
        const std::int32_t rank = request->applyAbility()->Rank;
        if (!unit.hasAbilities()) {
            unit.AddAbilities(AbilityMap());
        }
        // A copy, so `held` stays valid while Cancel runs, and an ignored request leaves the
        // unit's component untouched.
        AbilityMap map = unit.abilities()->Map;
        if (const AbilityApplyStats* held = map.Find(ability)) {
            // With level 3, rank 2 in force, a request at level 3, rank 1 is ignored; level 4,
            // rank 1 replaces it on level alone, and a repeat of level 3, rank 2 is cancelled and
            // applied afresh.
            if (level <= held->Level && rank < held->Rank) {
                continue;
            }
            ability->Cancel(AbilityUsageContext{&_contexts, &unit, held->Level, held->Rank});
        }
        if (level > 0) {
            ability->Apply(AbilityUsageContext{&_contexts, &unit, level, rank});
            // A re-graded entry keeps its place in the order.
            map.Set(ability, AbilityApplyStats(level, rank));
        } else {
            map.Erase(ability);
        }
        unit.ReplaceAbilities(std::move(map));
    }
}

}  // namespace CoreAbilities::Systems
