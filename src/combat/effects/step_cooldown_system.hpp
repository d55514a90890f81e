#pragma once

#include <vector>

#include "frame/live_entity.hpp"
#include "frame/system_registry.hpp"
#include "gen/player.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

class Contexts;

namespace CoreCombat::Systems {

// When a step ends, every lasting effect has one step less; one that has none left is over
// (the cleanup takes it). Each poison still on then strikes again with the damage it was cast
// with, as a new hit. The step passes only in the next frame, once the strikes have landed, so
// that the next unit is chosen among those still alive. Runs before the step passes.
class StepCooldownSystem : public ecs::ReactiveSystem<PlayerEntity> {
public:
    using Inject = di::Deps<Contexts>;
    explicit StepCooldownSystem(Contexts& contexts);

    // Releases the players held by the previous run even when nothing was collected.
    void Execute() override;
    ecs::PendingFlag* pendingFlag() override { return nullptr; }

protected:
    bool Filter(PlayerEntity* player) override;
    void Execute(std::vector<PlayerEntity*>& players) override;

private:
    // Counts every lasting effect down; returns whether a poison struck a living unit.
    bool CountDown();

    Contexts& _contexts;
    // Sides whose step end waits for this frame's strikes.
    std::vector<Common::LiveEntity<PlayerEntity>> _held;
};

}  // namespace CoreCombat::Systems

TAVERN_REGISTER_SYSTEM(CoreCombat::Systems::StepCooldownSystem);
