#pragma once

#include <vector>

#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/unit.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

class Contexts;

namespace Core::Systems::Unit {

// Takes the scene objects away from a worker that has left its placement (a detached card
// worker); the entity stays for its card. Service workers keep theirs.
class HideIdleWorkerSystem : public ecs::ReactiveSystem<UnitEntity> {
public:
    static constexpr OrderingLayerType Layer = OrderingLayerType::Postprocessing;

    using Inject = di::Deps<Contexts>;
    explicit HideIdleWorkerSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(UnitEntity* entity) override;
    void Execute(std::vector<UnitEntity*>& entities) override;

private:
    Contexts& _contexts;
};

}  // namespace Core::Systems::Unit

TAVERN_REGISTER_SYSTEM(Core::Systems::Unit::HideIdleWorkerSystem);
