#pragma once

#include <vector>

#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "gen/unit.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

namespace Core::Systems::Placement {

// Watches the units that gain or change ProcessRate while their placement has a RateBase.
// The rate a unit reports stays as its reward rules set it: the placement's RateBase is an
// amount its panel shows, not a factor of the unit's rate, so nothing is changed here.
class CalcProcessRateFromBaseSystem : public ecs::ReactiveSystem<UnitEntity> {
public:
    using Inject = di::Deps<Contexts>;
    explicit CalcProcessRateFromBaseSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(UnitEntity* entity) override;
    void Execute(std::vector<UnitEntity*>& entities) override;
};

TAVERN_REGISTER_SYSTEM(CalcProcessRateFromBaseSystem);

}  // namespace Core::Systems::Placement
