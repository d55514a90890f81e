#pragma once

#include <vector>

#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/objective.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

#include "gen/contexts.hpp"

namespace Objectives::Systems {

// In a new objective's first frame: Progress 0 and Index, the owner's objective counter before
// this objective is counted (0 without one).
class InitObjectiveSystem : public ecs::ReactiveSystem<ObjectiveEntity> {
public:
    static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Basic;

    using Inject = di::Deps<Contexts>;
    explicit InitObjectiveSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(ObjectiveEntity* entity) override;
    void Execute(std::vector<ObjectiveEntity*>& entities) override;
};

// Counts every new objective on its owner's ObjectiveCounter. It runs in Processing, so the
// Basic layer of the creation frame sees the counter before the objective and the later
// layers after it.
class IncreaseObjectiveCounterSystem : public ecs::ReactiveSystem<ObjectiveEntity> {
public:
    static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Processing;

    using Inject = di::Deps<Contexts>;
    explicit IncreaseObjectiveCounterSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(ObjectiveEntity* entity) override;
    void Execute(std::vector<ObjectiveEntity*>& entities) override;
};

}  // namespace Objectives::Systems

TAVERN_REGISTER_SYSTEM(Objectives::Systems::InitObjectiveSystem);
TAVERN_REGISTER_SYSTEM(Objectives::Systems::IncreaseObjectiveCounterSystem);
