#pragma once

#include <vector>

#include "frame/system_registry.hpp"
#include "gen/player.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

class Contexts;

namespace CoreCombat::Systems {

// A stunned unit loses the step it is given: the step ends at once, without an action. A
// stun counts while it has steps left.
class SkipStunnedUnitSystem : public ecs::ReactiveSystem<PlayerEntity> {
public:
    using Inject = di::Deps<Contexts>;
    explicit SkipStunnedUnitSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

    // Whether a stun with steps left acts on `unit`.
    static bool IsStunned(Contexts& contexts, UnitEntity& unit);

protected:
    bool Filter(PlayerEntity* player) override;
    void Execute(std::vector<PlayerEntity*>& players) override;

private:
    Contexts& _contexts;
};

}  // namespace CoreCombat::Systems

TAVERN_REGISTER_SYSTEM(CoreCombat::Systems::SkipStunnedUnitSystem);
