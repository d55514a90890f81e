#pragma once

#include "frame/system_registry.hpp"
#include "gen/unit.hpp"
#include "platform/di/deps.hpp"
#include "tavern/systems/snapshot_cleanup_system.hpp"

class Contexts;

namespace Core::Systems::Unit {

// Ends the one-frame requests of the units (payment, no-order, rate, work reward, revenue
// taking) at the cleanup of the frame in which they were set.
class CleanupUnitCoreFlagsSystems : public GroupCleanupSystem<UnitEntity> {
public:
    using Inject = di::Deps<Contexts>;
    explicit CleanupUnitCoreFlagsSystems(Contexts& contexts);

protected:
    void Clean(UnitEntity& unit) override;
};

}  // namespace Core::Systems::Unit

TAVERN_REGISTER_SYSTEM(Core::Systems::Unit::CleanupUnitCoreFlagsSystems);
