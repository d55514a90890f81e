#pragma once

#include "frame/system_registry.hpp"
#include "platform/di/deps.hpp"
#include "tavern/systems/command/command_system.hpp"

namespace Core::Systems::Command {

// UpgradeWorkersCapacity: buys a placement one more worker slot, up to its template's limit;
// every slot costs the same. A new slot also brings a new making slot.
class UpgradeWorkersCapacitySystem : public CommandSystem {
public:
    using Inject = di::Deps<Contexts>;
    explicit UpgradeWorkersCapacitySystem(Contexts& contexts);

protected:
    bool Check(CommandEntity& command) override;
    bool Carry(CommandEntity& command) override;
};

TAVERN_REGISTER_SYSTEM(UpgradeWorkersCapacitySystem);

}  // namespace Core::Systems::Command
