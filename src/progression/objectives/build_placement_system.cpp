/*
 * Completes build objectives in one of two ways. Execute looks up the site of each collected
 * objective: a site that has a placement completes it at once, and any other gets a ListenerItem,
 * kept in _items, that completes it later.
 */
#include "progression/objectives/build_placement_system.hpp"

#include "gen/contexts.hpp"
#include "gen/game/game_entity_indices.hpp"
#include "progression/objectives/objective_progress.hpp"
#include "tavern/placement_point.hpp"

namespace Objectives::Systems {

BuildPlacementSystem::ListenerItem::ListenerItem(ObjectiveEntity& objective, GameEntity& site)
    : ListenerItemBase(objective, site) {
    site.AddGamePlacementListener(this);
}

// The site was given a raw pointer to this item, so destruction goes through Stop as well.
BuildPlacementSystem::ListenerItem::~ListenerItem() {
    Stop();
}

void BuildPlacementSystem::ListenerItem::Stop() {
    Finish([this](GameEntity& site) { site.RemoveGamePlacementListener(this, true); });
}

void BuildPlacementSystem::ListenerItem::OnPlacement(GameEntity*, PlacementEntity*) {
    if (ObjectiveOpen()) {
        ObjectiveProgress::Complete(Objective);
    }
    // Runs even if the objective was no longer open, so the item stops listening after its first
    // notice.
    Stop();
}

BuildPlacementSystem::BuildPlacementSystem(Contexts& contexts)
    : ReactiveSystem(contexts.objective().CreateCollector(ObjectiveMatcher::BuildPlacementTask())),
      _contexts(contexts) {}

// The point's name serves as the entity's id, so the two must match for a site to be found.
GameEntity* BuildPlacementSystem::SiteOf(Contexts& contexts, const PlacementPoint* point) {
    return point == nullptr ? nullptr : GetEntityWithId(contexts.game(), point->name());
}

bool BuildPlacementSystem::Filter(ObjectiveEntity* entity) {
    return entity->isEnabled() && entity->hasBuildPlacementTask() && !entity->isComplete();
}

void BuildPlacementSystem::Execute(std::vector<ObjectiveEntity*>& entities) {
    for (ObjectiveEntity* objective : entities) {
        GameEntity* site = SiteOf(_contexts, objective->buildPlacementTask()->Point);
        if (site == nullptr) {
            continue;
        }
        if (site->hasPlacement()) {
            ObjectiveProgress::Complete(*objective);
            continue;
        }
        _items.Add(std::make_unique<ListenerItem>(*objective, *site));
    }
}

}  // namespace Objectives::Systems
