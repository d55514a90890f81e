/*
 * Turns a unit's template into apply requests and leaves the decision on what takes effect to the
 * stacking rule. It keeps no record of what it asked for before: a change of level or rank sends
 * the whole set again.
 */
#include "combat/abilities/apply_unit_abilities_system.hpp"

#include "combat/abilities/ability_requests.hpp"
#include "gen/contexts.hpp"
#include "model/assets/unit_scriptable_entity.hpp"

namespace CoreAbilities::Systems {

ApplyUnitAbilitiesSystem::ApplyUnitAbilitiesSystem(Contexts& contexts)
    : ReactiveSystem(contexts.unit().CreateCollector(
          UnitMatcher::AllOf({UnitMatcher::Asset(), UnitMatcher::Level(), UnitMatcher::Rank()}))),
      _contexts(contexts) {}

bool ApplyUnitAbilitiesSystem::Filter(UnitEntity* entity) {
    return entity->hasAsset() && entity->hasLevel() && entity->hasRank();
}

void ApplyUnitAbilitiesSystem::Execute(std::vector<UnitEntity*>& entities) {
    for (UnitEntity* unit : entities) {
        const UnitScriptableEntity* unitTemplate = unit->asset()->Value;
        // Filter only makes sure the component is there, not that it holds a template.
        if (unitTemplate == nullptr) {
            continue;
        }
        const std::int32_t rank = unit->rank()->Value;
        const auto& graded = unitTemplate->AbilityItems();
        // The index is also the key of the unit's grade, so an empty entry is skipped but still
        // counted: in a list of A, empty, B, the grade of B is read at 2. ApplyEach would not do
        // here, as it takes one level for the whole list.
        for (std::size_t i = 0; i < graded.size(); ++i) {
            if (graded[i] != nullptr) {
                AbilityRequests::Apply(_contexts, *unit, *graded[i],
                                       unit->GetAbilityLevel(static_cast<std::int32_t>(i)), rank);
            }
        }
        AbilityRequests::ApplyEach(_contexts, *unit, unitTemplate->PerLevelAbilities(),
                                   unit->level()->Value, rank);
    }
}

}  // namespace CoreAbilities::Systems
