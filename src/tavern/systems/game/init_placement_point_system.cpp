/*
 * Carries the locked setting of a point asset over to the entity that has just gained both Init
 * and the point.
 */
#include "tavern/systems/game/init_placement_point_system.hpp"

#include "gen/contexts.hpp"
#include "tavern/placement_point.hpp"

namespace Core::Systems::Game {

InitPlacementPointSystem::InitPlacementPointSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(
          GameMatcher::AllOf({GameMatcher::Init(), GameMatcher::PlacementPoint()}))) {}

bool InitPlacementPointSystem::Filter(GameEntity* entity) {
    // An entity can change between collection and execution, so the components are tested again;
    // Execute dereferences the asset unchecked.
    return entity->isInit() && entity->hasPlacementPoint() &&
           entity->placementPoint()->Value != nullptr;
}

void InitPlacementPointSystem::Execute(std::vector<GameEntity*>& entities) {
    for (GameEntity* site : entities) {
        site->isLock(site->placementPoint()->Value->Locked());
    }
}

}  // namespace Core::Systems::Game
