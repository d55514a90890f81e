#pragma once

#include <vector>

#include "frame/system_registry.hpp"
#include "gen/unit.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

class Contexts;

namespace Core::Services {
class ICurrencyProvider;
}

namespace Core::Systems::Unit {

// Credits a worker's reward request to the owner of its card, in the secondary soft currency.
class ProcessWorkRewardSystem : public ecs::ReactiveSystem<UnitEntity> {
public:
    using Inject = di::Deps<Contexts, Services::ICurrencyProvider>;
    ProcessWorkRewardSystem(Contexts& contexts, Services::ICurrencyProvider& currencyProvider);
    using ReactiveSystem::Execute;

protected:
    bool Filter(UnitEntity* entity) override;
    void Execute(std::vector<UnitEntity*>& entities) override;

private:
    Contexts& _contexts;
    Services::ICurrencyProvider& _currencyProvider;
};

TAVERN_REGISTER_SYSTEM(ProcessWorkRewardSystem);

}  // namespace Core::Systems::Unit
