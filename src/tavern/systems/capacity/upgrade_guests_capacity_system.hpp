#pragma once

#include "frame/system_registry.hpp"
#include "platform/di/deps.hpp"
#include "tavern/systems/command/command_system.hpp"

namespace Core::Systems::Command {

// UpgradeGuestsCapacity: buys a placement one more guest seat, up to its template's limit;
// every seat costs the one before times the template's price multiplier.
class UpgradeGuestsCapacitySystem : public CommandSystem {
public:
    using Inject = di::Deps<Contexts>;
    explicit UpgradeGuestsCapacitySystem(Contexts& contexts);

protected:
    bool Check(CommandEntity& command) override;
    bool Carry(CommandEntity& command) override;
};

TAVERN_REGISTER_SYSTEM(UpgradeGuestsCapacitySystem);

}  // namespace Core::Systems::Command
