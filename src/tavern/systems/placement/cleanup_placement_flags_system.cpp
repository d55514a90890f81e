/*
 * Uses the placements that carry Init as the group to clean, so placements without the flag are
 * not visited.
 */
#include "tavern/systems/placement/cleanup_placement_flags_system.hpp"

namespace Core::Systems::Placement {

CleanupPlacementFlagsSystem::CleanupPlacementFlagsSystem(Contexts& contexts)
    : GroupCleanupSystem(contexts.placement().GetGroup(PlacementMatcher::Init())) {}

void CleanupPlacementFlagsSystem::Clean(PlacementEntity& entity) {
    entity.isInit(false);
}

}  // namespace Core::Systems::Placement
