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

// Pays the revenue a worker collects at its placement to the owner of its card, in the
// primary soft currency. The worker asked for the amount it saw; what is paid is at most what
// the placement still holds, and the rest stays there: two workers collecting at once are
// paid once, and a guest's payment that came in after the worker looked is kept.
class ProcessTakeRevenueSystem : public ecs::ReactiveSystem<UnitEntity> {
public:
    using Inject = di::Deps<Contexts, Services::ICurrencyProvider>;
    ProcessTakeRevenueSystem(Contexts& contexts, Services::ICurrencyProvider& currencyProvider);
    using ReactiveSystem::Execute;

protected:
    bool Filter(UnitEntity* entity) override;
    void Execute(std::vector<UnitEntity*>& entities) override;

private:
    Contexts& _contexts;
    Services::ICurrencyProvider& _currencyProvider;
};

TAVERN_REGISTER_SYSTEM(ProcessTakeRevenueSystem);

}  // namespace Core::Systems::Unit
