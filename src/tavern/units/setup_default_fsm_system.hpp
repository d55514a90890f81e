#pragma once

#include <vector>

#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/unit.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

class Contexts;

namespace Core::Scriptables {
class CoreConfig;
}

namespace Core::Systems::Unit {

// Starts the default guest graph on a guest without a placement: when it first has its scene
// object and view, and again whenever it leaves its placement.
class SetupDefaultFSMSystem : public ecs::ReactiveSystem<UnitEntity> {
public:
    static constexpr OrderingLayerType Layer = OrderingLayerType::Postprocessing;

    using Inject = di::Deps<Contexts, const Scriptables::CoreConfig>;
    SetupDefaultFSMSystem(Contexts& contexts, const Scriptables::CoreConfig& coreConfig);
    using ReactiveSystem::Execute;

protected:
    bool Filter(UnitEntity* entity) override;
    void Execute(std::vector<UnitEntity*>& entities) override;

private:
    const Scriptables::CoreConfig& _coreConfig;
};

}  // namespace Core::Systems::Unit

TAVERN_REGISTER_SYSTEM(Core::Systems::Unit::SetupDefaultFSMSystem);
