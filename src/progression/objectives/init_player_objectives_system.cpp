/*
 * Gives a local player without objectives progress the capacity, progress and queue components
 * that objective generation and tracking build on.
 */
#include "progression/objectives/init_player_objectives_system.hpp"

#include "gen/contexts.hpp"

namespace Objectives::Systems {

InitPlayerObjectivesSystem::InitPlayerObjectivesSystem(Contexts& contexts)
    : ReactiveSystem(
          contexts.player().CreateCollector(PlayerMatcher::AllOf({PlayerMatcher::Local()})
                                                .NoneOf({PlayerMatcher::ObjectivesProgress()}))) {}

bool InitPlayerObjectivesSystem::Filter(PlayerEntity* entity) {
    // Tested again because the player may have changed since it was collected.
    return entity->isEnabled() && !entity->hasObjectivesProgress();
}

void InitPlayerObjectivesSystem::Execute(std::vector<PlayerEntity*>& entities) {
    for (PlayerEntity* player : entities) {
        // Capacity or a queue given before this ran (the new game's slots) stay.
        if (!player->hasObjectivesCapacity()) {
            // At capacity 0 the generator creates nothing, since it needs the count in play to be
            // below the capacity.
            player->AddObjectivesCapacity(0);
        }
        // Adding progress takes the player out of the collector's matcher, so it is not set up
        // again while it keeps this component.
        player->AddObjectivesProgress({});
        if (!player->hasCustomObjectivesQueue()) {
            player->AddCustomObjectivesQueue({});
        }
    }
}

}  // namespace Objectives::Systems
