#pragma once

#include <vector>

#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/game_event.hpp"
#include "gen/objective.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/group.hpp"
#include "platform/ecs/reactive_system.hpp"

#include "gen/contexts.hpp"

namespace Objectives::Systems {

// Counts every take of a listed loot that granted something (a loot event with its result)
// towards the open "take this loot" objectives. Only the loot taken from the outside is
// compared, never what a bundle held.
class CollectTakeLootSystem : public ecs::ReactiveSystem<GameEventEntity> {
public:
    static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Processing;

    using Inject = di::Deps<Contexts>;
    explicit CollectTakeLootSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(GameEventEntity* entity) override;
    void Execute(std::vector<GameEventEntity*>& entities) override;

private:
    ecs::Group<ObjectiveEntity>& _open;
    std::vector<ObjectiveEntity*> _snapshot;
};

}  // namespace Objectives::Systems

TAVERN_REGISTER_SYSTEM(Objectives::Systems::CollectTakeLootSystem);
