/*
 * Raises the target of new counting objectives according to their owner's rank. The same matcher
 * serves as trigger and filter, so an objective is handled only if it still has all the listed
 * components when the filter runs. Execute then combines the rank with the template's increase and
 * replaces the count.
 */
#include "progression/objectives/init_complexity_system.hpp"

#include "gen/contexts.hpp"
#include "gen/player.hpp"
#include "model/assets/objective_scriptable_entity.hpp"
#include "platform/engine/field_visitor.hpp"

namespace Objectives::Systems {

namespace {

const ecs::Matcher& NewScaledCount() {
    static const ecs::Matcher matcher = ObjectiveMatcher::AllOf(
        {ObjectiveMatcher::Asset(), ObjectiveMatcher::Init(), ObjectiveMatcher::Player(),
         ObjectiveMatcher::CollectCount(), ObjectiveMatcher::CollectCountComplexity()});
    return matcher;
}

}  // namespace

void InitComplexitySystem::Construct(Contexts& contexts) {
    InitContext(contexts.objective());
}

void InitComplexitySystem::Fields(engine::FieldVisitor& visit) {
    visit("_ranksStep", _ranksStep);
}

std::unique_ptr<ecs::ICollector> InitComplexitySystem::GetTrigger(
    ecs::Context<ObjectiveEntity>& context) {
    return context.CreateCollector(NewScaledCount());
}

bool InitComplexitySystem::Filter(ObjectiveEntity* entity) {
    return entity->isEnabled() && NewScaledCount().Matches(*entity);
}

void InitComplexitySystem::Execute(std::vector<ObjectiveEntity*>& entities) {
    // Zero is the default step and would be a division by zero below.
    if (_ranksStep == 0) {
        return;
    }
    for (ObjectiveEntity* objective : entities) {
        const PlayerEntity* owner = objective->player()->Entity;
        const ObjectiveScriptableEntity* data = objective->asset()->Value;
        // An objective with no owner, template or owner's rank keeps its target as it is.
        if (owner == nullptr || data == nullptr || !owner->hasRank()) {
            continue;
        }
        // Integer division drops the remainder: rank 7 with a step of 3 gives 2, so an increase of
        // 5 lifts a target of 10 to 20.
        const std::int32_t steps = owner->rank()->Value / _ranksStep;
        auto& task = *objective->collectCount();
        objective->ReplaceCollectCount(task.Current,
                                       task.Target + steps * data->ComplexityIncreaseNum());
    }
}

}  // namespace Objectives::Systems
