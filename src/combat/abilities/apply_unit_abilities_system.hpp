#pragma once

#include <vector>

#include "frame/system_registry.hpp"
#include "gen/unit.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

class Contexts;

namespace CoreAbilities::Systems {

// A unit's template abilities follow its level and rank: whenever either (or the template)
// changes, every graded ability is requested at its grade and every per-level ability at the
// unit's level, each at the unit's rank.
class ApplyUnitAbilitiesSystem : public ecs::ReactiveSystem<UnitEntity> {
public:
    using Inject = di::Deps<Contexts>;
    explicit ApplyUnitAbilitiesSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(UnitEntity* entity) override;
    void Execute(std::vector<UnitEntity*>& entities) override;

private:
    Contexts& _contexts;
};

}  // namespace CoreAbilities::Systems

TAVERN_REGISTER_SYSTEM(CoreAbilities::Systems::ApplyUnitAbilitiesSystem);
