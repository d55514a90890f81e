/*
 * Watches placements with an Asset and a Level, and rewrites the Rank where it no longer fits the
 * level.
 */
#include "tavern/systems/placement/update_rank_system.hpp"

#include "gen/contexts.hpp"
#include "model/assets/placement_scriptable_entity.hpp"
#include "tavern/formulas/level_rules.hpp"

namespace Core::Systems::Placement {

namespace {

// Needs a Level and a non-null template. With 10 levels per rank, level 9 gives rank 1 and level
// 10 gives rank 2.
std::int32_t RankOfCurrentLevel(const PlacementEntity& entity) {
    return Formulas::RankOfLevel(entity.level()->Value, entity.asset()->Value->LevelsPerRank());
}

}  // namespace

UpdateRankSystem::UpdateRankSystem(Contexts& contexts)
    : ReactiveSystem(contexts.placement().CreateCollector(
          PlacementMatcher::AllOf({PlacementMatcher::Asset(), PlacementMatcher::Level()}))) {}

bool UpdateRankSystem::Filter(PlacementEntity* entity) {
    // The rank comparison must stay last, because the tests before it guard what it dereferences.
    return entity->hasAsset() && entity->asset()->Value != nullptr && entity->hasLevel() &&
           entity->hasRank() && entity->rank()->Value != RankOfCurrentLevel(*entity);
}

void UpdateRankSystem::Execute(std::vector<PlacementEntity*>& entities) {
    for (PlacementEntity* entity : entities) {
        entity->ReplaceRank(RankOfCurrentLevel(*entity));
    }
}

}  // namespace Core::Systems::Placement
