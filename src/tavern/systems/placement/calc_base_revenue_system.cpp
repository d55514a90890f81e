#include "tavern/systems/placement/calc_base_revenue_system.hpp"

#include <cmath>

#include "gen/contexts.hpp"
#include "model/assets/placement_scriptable_entity.hpp"

namespace Core::Systems::Placement {

CalcBaseRevenueSystem::CalcBaseRevenueSystem(Contexts& contexts)
    : ReactiveSystem(contexts.placement().CreateCollector(
          PlacementMatcher::AllOf({PlacementMatcher::Level(), PlacementMatcher::Rank()}))) {}

Types::CurrencyNumber CalcBaseRevenueSystem::BaseRevenue(Types::CurrencyNumber unit,
                                                         std::int32_t levelsPerRank,
                                                         std::int32_t level, std::int32_t rank) {
    const double b = unit.Value();
    const std::int32_t withinRank = levelsPerRank != 0 ? level % levelsPerRank : level;
    return Types::CurrencyNumber(b * levelsPerRank * (std::pow(2.0, rank) - 2.0) + b * withinRank);
}

bool CalcBaseRevenueSystem::Filter(PlacementEntity* entity) {
    return entity->hasBaseRevenue() && entity->hasLevel() && entity->hasRank() &&
           entity->hasAsset() && entity->asset()->Value != nullptr;
}

void CalcBaseRevenueSystem::Execute(std::vector<PlacementEntity*>& entities) {
    for (PlacementEntity* entity : entities) {
        const PlacementScriptableEntity& data = *entity->asset()->Value;
        entity->ReplaceBaseRevenue(BaseRevenue(data.BaseRevenueValue, data.LevelsPerRank(),
                                               entity->level()->Value, entity->rank()->Value));
    }
}

}  // namespace Core::Systems::Placement
