/*
 * Keeps BaseRevenue in step with level and rank, taking the other two inputs from the placement's
 * asset. It only replaces an existing BaseRevenue; a placement without one is skipped.
 */
#include "tavern/systems/placement/calc_base_revenue_system.hpp"

#include "gen/contexts.hpp"
#include "model/assets/placement_scriptable_entity.hpp"
#include "tavern/formulas/level_rules.hpp"

namespace Core::Systems::Placement {

CalcBaseRevenueSystem::CalcBaseRevenueSystem(Contexts& contexts)
    : ReactiveSystem(contexts.placement().CreateCollector(
          PlacementMatcher::AllOf({PlacementMatcher::Level(), PlacementMatcher::Rank()}))) {}

bool CalcBaseRevenueSystem::Filter(PlacementEntity* entity) {
    return entity->hasBaseRevenue() && entity->hasLevel() && entity->hasRank() &&
           entity->hasAsset() && entity->asset()->Value != nullptr;
}

void CalcBaseRevenueSystem::Execute(std::vector<PlacementEntity*>& entities) {
    for (PlacementEntity* entity : entities) {
        const PlacementScriptableEntity& data = *entity->asset()->Value;
        // With a template revenue of 10, 5 levels per rank, rank 2 and level 7, this is 10 × 5 × 2
        // + 10 × 2 = 120; at rank 1 the first term is zero.
        entity->ReplaceBaseRevenue(
            Formulas::RevenueOfLevel(data.BaseRevenueValue.Value(), data.LevelsPerRank(),
                                     entity->level()->Value, entity->rank()->Value));
    }
}

}  // namespace Core::Systems::Placement
