#pragma once

#include <vector>

#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/player.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

#include "gen/contexts.hpp"

namespace Objectives::Systems {

// Gives a local player its objective state once: no slots, no group levels, an empty queue.
class InitPlayerObjectivesSystem : public ecs::ReactiveSystem<PlayerEntity> {
public:
    static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Basic;

    using Inject = di::Deps<Contexts>;
    explicit InitPlayerObjectivesSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(PlayerEntity* entity) override;
    void Execute(std::vector<PlayerEntity*>& entities) override;
};

}  // namespace Objectives::Systems

TAVERN_REGISTER_SYSTEM(Objectives::Systems::InitPlayerObjectivesSystem);
