#pragma once

#include "frame/system_registry.hpp"
#include "gen/unit.hpp"
#include "platform/di/deps.hpp"
#include "tavern/systems/snapshot_cleanup_system.hpp"

class Contexts;

namespace CoreCombat::Systems {

// InitCombat asks for one frame only: an enemy made with it after the party was made ready is
// never restored.
class CleanupCombatUnitSystem : public Core::Systems::GroupCleanupSystem<UnitEntity> {
public:
    using Inject = di::Deps<Contexts>;
    explicit CleanupCombatUnitSystem(Contexts& contexts);

protected:
    void Clean(UnitEntity& unit) override { unit.isInitCombat(false); }
};

}  // namespace CoreCombat::Systems

TAVERN_REGISTER_SYSTEM(CoreCombat::Systems::CleanupCombatUnitSystem);
