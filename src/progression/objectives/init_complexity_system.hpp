#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "frame/ordering_layer_type.hpp"
#include "frame/scriptable_reactive_system.hpp"
#include "frame/system_registry.hpp"
#include "gen/objective.hpp"
#include "platform/di/deps.hpp"

#include "gen/contexts.hpp"

namespace Objectives::Systems {

// Raises a new counting objective's target with the owner's rank, a configuration asset: the
// template's ComplexityIncreaseNum for every whole `_ranksStep` ranks (nothing for a step of
// 0), for objectives flagged CollectCountComplexity.
class InitComplexitySystem : public Core::ScriptableReactiveSystem<ObjectiveEntity> {
public:
    static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Basic;

    using ConstructDeps = di::Deps<Contexts>;
    void Construct(Contexts& contexts);

    void Fields(engine::FieldVisitor& visit) override;

    std::int32_t _ranksStep = 0;

protected:
    std::unique_ptr<ecs::ICollector> GetTrigger(ecs::Context<ObjectiveEntity>& context) override;
    bool Filter(ObjectiveEntity* entity) override;
    void Execute(std::vector<ObjectiveEntity*>& entities) override;
};

}  // namespace Objectives::Systems

TAVERN_REGISTER_SYSTEM(Objectives::Systems::InitComplexitySystem);
