#pragma once

#include "frame/system_registry.hpp"
#include "gen/unit_effect.hpp"
#include "platform/di/deps.hpp"
#include "tavern/systems/snapshot_cleanup_system.hpp"

class Contexts;

namespace CoreCombat::Systems {

// At the end of every frame, destroys the battle's effects that are spent: hits, heals, and
// stuns and poisons whose steps have run out. Lasting effects with steps left stay.
class CleanupUnitEffectsSystem : public Core::Systems::GroupCleanupSystem<UnitEffectEntity> {
public:
    using Inject = di::Deps<Contexts>;
    explicit CleanupUnitEffectsSystem(Contexts& contexts);

protected:
    void Clean(UnitEffectEntity& effect) override { effect.Destroy(); }
};

}  // namespace CoreCombat::Systems

TAVERN_REGISTER_SYSTEM(CoreCombat::Systems::CleanupUnitEffectsSystem);
