#pragma once

#include <memory>
#include <vector>

#include "frame/scriptable_reactive_system.hpp"
#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "gen/unit.hpp"
#include "platform/di/deps.hpp"

class Ability;

namespace CoreAbilities::Systems {

// What defending does: while a unit holds Defence, the configured ability is in force on it
// at level 1 and rank 1; it is taken off when the flag goes.
class ToggleUnitDefenceSystem : public Core::ScriptableReactiveSystem<UnitEntity> {
public:
    using ConstructDeps = di::Deps<Contexts>;
    void Construct(Contexts& contexts);
    void Fields(engine::FieldVisitor& visit) override;
    using ScriptableReactiveSystem::Execute;

protected:
    std::unique_ptr<ecs::ICollector> GetTrigger(ecs::Context<UnitEntity>& context) override;
    bool Filter(UnitEntity* entity) override;
    void Execute(std::vector<UnitEntity*>& entities) override;

private:
    const Ability* _defenceAbility = nullptr;
    Contexts* _contexts = nullptr;
};

}  // namespace CoreAbilities::Systems

TAVERN_REGISTER_SYSTEM(CoreAbilities::Systems::ToggleUnitDefenceSystem);
