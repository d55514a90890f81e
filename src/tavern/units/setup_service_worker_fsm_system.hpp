#pragma once

#include <memory>
#include <vector>

#include "frame/ordering_layer_type.hpp"
#include "frame/scriptable_reactive_system.hpp"
#include "frame/system_registry.hpp"
#include "gen/unit.hpp"
#include "platform/di/deps.hpp"

class Contexts;

namespace graph {
class StateMachineAsset;
}

namespace Core::Systems::Player {

// Runs the service graph on the local player's service workers, a configuration asset: each
// time such a unit has its scene object and view, or its Worker component is replaced, its
// graph starts again from the start state.
class SetupServiceWorkerFSMSystem : public ScriptableReactiveSystem<UnitEntity> {
public:
    static constexpr OrderingLayerType Layer = OrderingLayerType::Processing;

    using ConstructDeps = di::Deps<Contexts>;
    void Construct(Contexts& contexts);
    using ScriptableReactiveSystem::Execute;

    void Fields(engine::FieldVisitor& visit) override;

protected:
    std::unique_ptr<ecs::ICollector> GetTrigger(ecs::Context<UnitEntity>& context) override;
    bool Filter(UnitEntity* entity) override;
    void Execute(std::vector<UnitEntity*>& entities) override;

private:
    const graph::StateMachineAsset* _fsm = nullptr;
    Contexts* _contexts = nullptr;
};

}  // namespace Core::Systems::Player

TAVERN_REGISTER_SYSTEM(Core::Systems::Player::SetupServiceWorkerFSMSystem);
