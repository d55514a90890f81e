#pragma once

#include <vector>

#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/unit.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

class Contexts;

namespace engine {
class Engine;
}

namespace Core::Systems::Unit {

// Hands a seated unit the graph its placement's template gives units of its kind (workers the
// worker graph, others the guest graph), started afresh each time the unit gets or changes its
// placement; without such a graph the unit's owner is stopped. Service workers get their graph
// elsewhere.
class SetupFSMSystem : public ecs::ReactiveSystem<UnitEntity> {
public:
    static constexpr OrderingLayerType Layer = OrderingLayerType::Processing;

    using Inject = di::Deps<Contexts, engine::Engine>;
    SetupFSMSystem(Contexts& contexts, engine::Engine& engine);
    using ReactiveSystem::Execute;

protected:
    bool Filter(UnitEntity* entity) override;
    void Execute(std::vector<UnitEntity*>& entities) override;

private:
    Contexts& _contexts;
    engine::Engine& _engine;
};

}  // namespace Core::Systems::Unit

TAVERN_REGISTER_SYSTEM(Core::Systems::Unit::SetupFSMSystem);
