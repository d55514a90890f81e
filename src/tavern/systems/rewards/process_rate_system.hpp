#pragma once

#include <vector>

#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/unit.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

class Contexts;

namespace Core::Services {
class ICurrencyProvider;
}

namespace Core::Systems::Unit {

// Adds the reviews guests leave to the local player's reviews wallet, one change for the
// whole batch, whichever unit earned them.
class ProcessRateSystem : public ecs::ReactiveSystem<UnitEntity> {
public:
    static constexpr OrderingLayerType Layer = OrderingLayerType::Processing;

    using Inject = di::Deps<Contexts, Services::ICurrencyProvider>;
    ProcessRateSystem(Contexts& contexts, Services::ICurrencyProvider& currencyProvider);
    using ReactiveSystem::Execute;

protected:
    bool Filter(UnitEntity* entity) override;
    void Execute(std::vector<UnitEntity*>& entities) override;

private:
    Services::ICurrencyProvider& _currencyProvider;
};

TAVERN_REGISTER_SYSTEM(ProcessRateSystem);

}  // namespace Core::Systems::Unit
