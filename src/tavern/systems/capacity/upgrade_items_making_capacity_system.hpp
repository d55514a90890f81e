#pragma once

#include "frame/system_registry.hpp"
#include "platform/di/deps.hpp"
#include "tavern/systems/command/command_system.hpp"

namespace Core::Systems::Command {

// UpgradeItemsMakingCapacity: raises a placement's item-making rank (items per finished
// making slot) by one, up to its template's highest rank. The upgrade from rank k is paid
// with the current price; the next price is entry k - 1 of the template's rank prices, the
// last entry pricing every later upgrade. Sets no Success.
class UpgradeItemsMakingCapacitySystem : public CommandSystem {
public:
    using Inject = di::Deps<Contexts>;
    explicit UpgradeItemsMakingCapacitySystem(Contexts& contexts);

protected:
    bool Check(CommandEntity& command) override;
    bool Carry(CommandEntity& command) override;
};

TAVERN_REGISTER_SYSTEM(UpgradeItemsMakingCapacitySystem);

}  // namespace Core::Systems::Command
