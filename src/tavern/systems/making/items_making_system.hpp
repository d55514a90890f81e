#pragma once

#include <vector>

#include "frame/system_registry.hpp"
#include "gen/placement.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/group.hpp"
#include "platform/ecs/system.hpp"

class Contexts;

namespace engine {
class Engine;
}

namespace Core::Systems::Placement {

// Counts the busy making slots of every placement down by the frame's time step; a slot whose
// time runs out holds an item drawn from its template's making list until it is taken. The
// slot lists are changed in place: their readers poll them.
class ItemsMakingSystem : public ecs::IExecuteSystem {
public:
    using Inject = di::Deps<Contexts, engine::Engine>;
    ItemsMakingSystem(Contexts& contexts, engine::Engine& engine);

    void Execute() override;

private:
    void Advance(PlacementEntity& placement, float deltaTime);

    engine::Engine& _engine;
    ecs::Group<PlacementEntity>& _makers;
    std::vector<PlacementEntity*> _buffer;
};

TAVERN_REGISTER_SYSTEM(ItemsMakingSystem);

}  // namespace Core::Systems::Placement
