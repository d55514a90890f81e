/*
 * Chooses the group of objectives that each cleanup works through, those marked Init and those
 * marked Destroyed; the Clean overrides then clear the flag or destroy the entity.
 */
#include "progression/objectives/objective_cleanup_systems.hpp"

#include "gen/contexts.hpp"

namespace Objectives::Systems {

CleanupInitObjectivesSystem::CleanupInitObjectivesSystem(Contexts& contexts)
    : GroupCleanupSystem(contexts.objective().GetGroup(ObjectiveMatcher::Init())) {}

DestroyObjectivesSystem::DestroyObjectivesSystem(Contexts& contexts)
    : GroupCleanupSystem(contexts.objective().GetGroup(ObjectiveMatcher::Destroyed())) {}

}  // namespace Objectives::Systems
