#pragma once

#include <vector>

#include "frame/system_registry.hpp"
#include "gen/command.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

class Contexts;

namespace CoreAbilities::Systems {

// Uses a usable item on a unit: its abilities are put in force there at the item's level and
// rank, and a counted item loses one. An item whose count is used up is not used.
class UseItemSystem : public ecs::ReactiveSystem<CommandEntity> {
public:
    using Inject = di::Deps<Contexts>;
    explicit UseItemSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(CommandEntity* entity) override;
    void Execute(std::vector<CommandEntity*>& entities) override;

private:
    Contexts& _contexts;
};

}  // namespace CoreAbilities::Systems

TAVERN_REGISTER_SYSTEM(CoreAbilities::Systems::UseItemSystem);
