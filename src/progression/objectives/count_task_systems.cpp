/*
 * Sets up three counting tasks on the shared PlayerCountTaskSystem. Each constructor supplies the
 * trigger to collect and the group of open objectives to advance; the overrides say whose event it
 * was, how much it counts and whether it counts at all.
 */
#include "progression/objectives/count_task_systems.hpp"

#include "gen/contexts.hpp"
#include "progression/objectives/objective_progress.hpp"

namespace Objectives::Systems {

// Static, so constructors can call it before their base exists. Requiring Player and CollectCount
// in the group matters because Execute reads each objective's player without a test.
template <class TEntity>
ecs::Group<ObjectiveEntity>& PlayerCountTaskSystem<TEntity>::OpenOf(Contexts& contexts,
                                                                    const ecs::Matcher& kind) {
    return contexts.objective().GetGroup(ObjectiveMatcher::AllOf({ObjectiveMatcher::Player(), kind,
                                                                  ObjectiveMatcher::CollectCount()})
                                             .NoneOf({ObjectiveMatcher::Complete()}));
}

FuseItemsSystem::FuseItemsSystem(Contexts& contexts)
    : PlayerCountTaskSystem(
          contexts.command(),
          CommandMatcher::AllOf({CommandMatcher::Player(), CommandMatcher::DestructItem(),
                                 CommandMatcher::Success()}),
          OpenOf(contexts, ObjectiveMatcher::FuseItems())) {}

const PlayerEntity* FuseItemsSystem::PlayerOf(const CommandEntity& command) const {
    return command.player()->Target;
}

// A command that fused 3 copies adds 3 to each matching objective, where the base class would add
// 1.
std::int32_t FuseItemsSystem::CountOf(const CommandEntity& command) const {
    return command.destructItem()->Count;
}

ServeGuestsSystem::ServeGuestsSystem(Contexts& contexts)
    : PlayerCountTaskSystem(
          contexts.command(),
          CommandMatcher::AllOf(
              {CommandMatcher::Player(), CommandMatcher::GiveOrder(), CommandMatcher::Success()}),
          OpenOf(contexts, ObjectiveMatcher::ServeGuests())) {}

const PlayerEntity* ServeGuestsSystem::PlayerOf(const CommandEntity& command) const {
    return command.player()->Target;
}

VisitZoneSystem::VisitZoneSystem(Contexts& contexts)
    : PlayerCountTaskSystem(contexts.player(), PlayerMatcher::EndPlayZone(),
                            OpenOf(contexts, ObjectiveMatcher::VisitZone())) {}

// Called from Filter, so a zone ended without success never reaches the counting.
bool VisitZoneSystem::Counts(const PlayerEntity& player) const {
    return player.endPlayZone()->Success;
}

}  // namespace Objectives::Systems
