/*
 * Numbers new objectives per owner in two steps that share the player's ObjectiveCounter. The
 * Basic step copies the counter into Index and zeroes Progress; the Processing step then raises
 * the counter. Reading before counting makes Index zero-based: an owner without a counter gives
 * its first objective Index 0, then holds 1 for an objective created in a later frame.
 */
#include "progression/objectives/objective_set_up_systems.hpp"

#include "gen/contexts.hpp"
#include "gen/player.hpp"

namespace Objectives::Systems {

InitObjectiveSystem::InitObjectiveSystem(Contexts& contexts)
    : ReactiveSystem(contexts.objective().CreateCollector(ObjectiveMatcher::Init())) {}

bool InitObjectiveSystem::Filter(ObjectiveEntity* entity) {
    // Checked again because the objective may have changed between being collected and this run.
    return entity->isEnabled() && entity->isInit();
}

void InitObjectiveSystem::Execute(std::vector<ObjectiveEntity*>& entities) {
    for (ObjectiveEntity* objective : entities) {
        objective->ReplaceProgress(0.0F);
        const PlayerEntity* owner = objective->hasPlayer() ? objective->player()->Entity : nullptr;
        objective->ReplaceIndex(owner != nullptr && owner->hasObjectiveCounter()
                                    ? owner->objectiveCounter()->Value
                                    : 0);
    }
}

IncreaseObjectiveCounterSystem::IncreaseObjectiveCounterSystem(Contexts& contexts)
    : ReactiveSystem(contexts.objective().CreateCollector(
          ObjectiveMatcher::AllOf({ObjectiveMatcher::Asset(), ObjectiveMatcher::Init()}))) {}

bool IncreaseObjectiveCounterSystem::Filter(ObjectiveEntity* entity) {
    return entity->isEnabled() && entity->hasAsset() && entity->isInit();
}

void IncreaseObjectiveCounterSystem::Execute(std::vector<ObjectiveEntity*>& entities) {
    for (ObjectiveEntity* objective : entities) {
        PlayerEntity* owner = objective->hasPlayer() ? objective->player()->Entity : nullptr;
        if (owner == nullptr) {
            // An objective without an owner is counted nowhere; its Index stays at the 0
            // InitObjectiveSystem gave it.
            continue;
        }
        owner->ReplaceObjectiveCounter(
            owner->hasObjectiveCounter() ? owner->objectiveCounter()->Value + 1 : 1);
    }
}

}  // namespace Objectives::Systems
