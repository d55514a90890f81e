#pragma once

#include <vector>

#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

namespace View::Systems {

// Switches on the object of the main camera alone (the strategy and battle cameras' objects
// off first) and takes the UI audio source from the main camera's first child.
class ToggleMainCameraSystem : public ecs::ReactiveSystem<GameEntity> {
public:
    static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Postprocessing;

    using Inject = di::Deps<Contexts>;
    explicit ToggleMainCameraSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(GameEntity* entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
};

TAVERN_REGISTER_SYSTEM(ToggleMainCameraSystem);

}  // namespace View::Systems
