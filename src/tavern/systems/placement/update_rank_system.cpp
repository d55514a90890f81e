#include "tavern/systems/placement/update_rank_system.hpp"

#include "gen/contexts.hpp"
#include "model/assets/placement_scriptable_entity.hpp"

namespace Core::Systems::Placement {

namespace {

std::int32_t RankOfCurrentLevel(const PlacementEntity& entity) {
    return UpdateRankSystem::RankOfLevel(entity.level()->Value,
                                         entity.asset()->Value->LevelsPerRank());
}

}  // namespace

UpdateRankSystem::UpdateRankSystem(Contexts& contexts)
    : ReactiveSystem(contexts.placement().CreateCollector(
          PlacementMatcher::AllOf({PlacementMatcher::Asset(), PlacementMatcher::Level()}))) {}

std::int32_t UpdateRankSystem::RankOfLevel(std::int32_t level, std::int32_t levelsPerRank) {
    return levelsPerRank > 0 ? level / levelsPerRank + 1 : 1;
}

bool UpdateRankSystem::Filter(PlacementEntity* entity) {
    return entity->hasAsset() && entity->asset()->Value != nullptr && entity->hasLevel() &&
           entity->hasRank() && entity->rank()->Value != RankOfCurrentLevel(*entity);
}

void UpdateRankSystem::Execute(std::vector<PlacementEntity*>& entities) {
    for (PlacementEntity* entity : entities) {
        entity->ReplaceRank(RankOfCurrentLevel(*entity));
    }
}

}  // namespace Core::Systems::Placement
