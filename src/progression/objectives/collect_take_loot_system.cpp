/*
 * Matches finished loot events against the target lists of open objectives, adding one for each
 * match. Unlike tasks tied to a player, these objectives are not compared with the taker.
 */
#include "progression/objectives/collect_take_loot_system.hpp"

#include <algorithm>

#include "gen/contexts.hpp"
#include "progression/objectives/objective_progress.hpp"

namespace Objectives::Systems {

namespace {

const ecs::Matcher& TakenLoot() {
    static const ecs::Matcher matcher =
        GameEventMatcher::AllOf({GameEventMatcher::TakeLoot(), GameEventMatcher::TakeLootResult()});
    return matcher;
}

}  // namespace

CollectTakeLootSystem::CollectTakeLootSystem(Contexts& contexts)
    : ReactiveSystem(contexts.gameEvent().CreateCollector(TakenLoot())),
      _open(contexts.objective().GetGroup(
          ObjectiveMatcher::AllOf(
              {ObjectiveMatcher::CollectTakeLoot(), ObjectiveMatcher::CollectCount()})
              .NoneOf({ObjectiveMatcher::Complete()}))) {}

bool CollectTakeLootSystem::Filter(GameEventEntity* entity) {
    return entity->isEnabled() && TakenLoot().Matches(*entity);
}

void CollectTakeLootSystem::Execute(std::vector<GameEventEntity*>& entities) {
    // One copy serves the whole batch, so the loop stays valid if a count completes an objective
    // and thereby takes it out of _open.
    _snapshot.assign(_open.begin(), _open.end());
    for (GameEventEntity* event : entities) {
        const LootItem* taken = event->takeLoot()->Item;
        for (ObjectiveEntity* objective : _snapshot) {
            const auto& targets = objective->collectTakeLoot()->TargetLoot;
            // An event without a loot or an objective without a list counts nothing. The search
            // stops at the first match, so a loot listed twice still adds one.
            if (taken != nullptr && targets != nullptr &&
                std::find(targets->begin(), targets->end(), taken) != targets->end()) {
                ObjectiveProgress::AddCount(*objective, 1);
            }
        }
    }
    _snapshot.clear();
}

}  // namespace Objectives::Systems
