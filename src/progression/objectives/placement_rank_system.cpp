/*
 * Follows placement rank objectives by listening to entities instead of polling them. Execute
 * looks up the placement on the task's point and hands it to Track, which fixes the start rank and
 * adds a ListenerItem; for an empty site a SiteItem waits and calls Track once a placement
 * arrives. OnLevel then turns levels into Progress and completion. Items stop themselves from
 * inside callbacks but are freed at a later Add.
 */
#include "progression/objectives/placement_rank_system.hpp"

#include "gen/contexts.hpp"
#include "gen/placement/placement_entity_indices.hpp"
#include "model/assets/placement_scriptable_entity.hpp"
#include "progression/objectives/build_placement_system.hpp"
#include "progression/objectives/objective_progress.hpp"

namespace Objectives::Systems {

PlacementRankSystem::ListenerItem::ListenerItem(ObjectiveEntity& objective,
                                                PlacementEntity& placement)
    : ListenerItemBase(objective, placement),
      _startLevel(placement.hasLevel() ? placement.level()->Value : 0) {
    placement.AddPlacementLevelListener(this);
}

PlacementRankSystem::ListenerItem::~ListenerItem() {
    // Must happen here, before the base destructor releases the placement. After an earlier Stop
    // this does nothing, since Finish unregisters once.
    Stop();
}

void PlacementRankSystem::ListenerItem::Stop() {
    Finish(
        [this](PlacementEntity& placement) { placement.RemovePlacementLevelListener(this, true); });
}

void PlacementRankSystem::ListenerItem::OnLevel(PlacementEntity* entity, std::int32_t level) {
    if (!ObjectiveOpen() || !Objective.hasPlacementRankTask()) {
        // The objective was completed, destroyed or lost its task by other means, so later levels
        // no longer concern it.
        Stop();
        return;
    }
    // A goal already met when the objective came waits for a real change, after a load too.
    if (level == _startLevel) {
        // With a goal of level 20 and tracking begun at 30, a repeated 30 changes nothing, while
        // 31 completes the objective.
        return;
    }
    const auto& task = *Objective.placementRankTask();
    const PlacementScriptableEntity* data = entity->hasAsset() ? entity->asset()->Value : nullptr;
    const std::int64_t perRank = data != nullptr ? data->LevelsPerRank() : 0;
    // Ranks count from 1, so rank r begins at level perRank * (r - 1). With 10 levels per rank,
    // StartRank 2 and TargetRank 4, start is 10 and goal 30; level 15 gives 5 / 20, a Progress of
    // 0.25.
    const std::int64_t start = perRank * (task.StartRank - 1);
    const std::int64_t goal = perRank * (task.TargetRank - 1);
    Objective.ReplaceProgress(ObjectiveProgress::Fraction(static_cast<double>(level - start),
                                                          static_cast<double>(goal - start)));
    if (level >= goal) {
        Objective.isComplete(true);
        Stop();
    }
}

PlacementRankSystem::SiteItem::SiteItem(PlacementRankSystem& system, ObjectiveEntity& objective,
                                        GameEntity& site)
    : ListenerItemBase(objective, site), _system(system) {
    site.AddGamePlacementListener(this);
}

PlacementRankSystem::SiteItem::~SiteItem() {
    Stop();
}

void PlacementRankSystem::SiteItem::Stop() {
    Finish([this](GameEntity& site) { site.RemoveGamePlacementListener(this, true); });
}

void PlacementRankSystem::SiteItem::OnPlacement(GameEntity*, PlacementEntity* target) {
    if (ObjectiveOpen() && Objective.hasPlacementRankTask() && target != nullptr &&
        target->isEnabled()) {
        // Adds to `_items`, not to `_waiting`, so the sweep inside Add cannot free this item while
        // its callback is still running.
        _system.Track(Objective, *target);
    }
    Stop();
}

PlacementRankSystem::PlacementRankSystem(Contexts& contexts)
    : ReactiveSystem(contexts.objective().CreateCollector(ObjectiveMatcher::PlacementRankTask())),
      _contexts(contexts) {}

bool PlacementRankSystem::Filter(ObjectiveEntity* entity) {
    // Leaves out objectives that are already complete, which need no listener.
    return entity->isEnabled() && entity->hasPlacementRankTask() && !entity->isComplete();
}

void PlacementRankSystem::Execute(std::vector<ObjectiveEntity*>& entities) {
    for (ObjectiveEntity* objective : entities) {
        const PlacementPoint* point = objective->placementRankTask()->Target;
        if (point == nullptr) {
            continue;
        }
        // A standing placement is tracked at once; the site is looked up just when there is none.
        if (PlacementEntity* placement = GetEntityWithOwnerPoint(_contexts.placement(), point)) {
            Track(*objective, *placement);
        } else if (GameEntity* site = BuildPlacementSystem::SiteOf(_contexts, point)) {
            _waiting.Add(std::make_unique<SiteItem>(*this, *objective, *site));
        }
    }
}

void PlacementRankSystem::Track(ObjectiveEntity& objective, PlacementEntity& placement) {
    auto& task = *objective.placementRankTask();
    // Written in place: the start is bookkeeping of the tracker, not news for the views.
    if (task.StartRank == 0) {
        // A placement without a rank counts as rank 1, which puts the start at level 0 in OnLevel.
        // Since 0 means no start yet, a stored start is kept.
        task.StartRank = placement.hasRank() ? placement.rank()->Value : 1;
    }
    _items.Add(std::make_unique<ListenerItem>(objective, placement));
}

}  // namespace Objectives::Systems
