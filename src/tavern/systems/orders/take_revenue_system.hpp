#pragma once

#include "frame/system_registry.hpp"
#include "platform/di/deps.hpp"
#include "tavern/systems/command/command_system.hpp"

namespace Core::Services {
class ICurrencyProvider;
}

namespace Core::Systems::Command {

// TakeRevenue: pays the revenue collected at a placement to the player, in the primary soft
// currency, and empties it. A second request in the same frame finds nothing left to take.
class TakeRevenueSystem : public CommandSystem {
public:
    using Inject = di::Deps<Contexts, Services::ICurrencyProvider>;
    TakeRevenueSystem(Contexts& contexts, Services::ICurrencyProvider& currencyProvider);

protected:
    bool Check(CommandEntity& command) override;
    bool Carry(CommandEntity& command) override;

private:
    Services::ICurrencyProvider& _currencyProvider;
};

TAVERN_REGISTER_SYSTEM(TakeRevenueSystem);

}  // namespace Core::Systems::Command
