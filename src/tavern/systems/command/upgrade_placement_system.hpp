#pragma once

#include "frame/system_registry.hpp"
#include "platform/di/deps.hpp"
#include "tavern/core_config.hpp"
#include "tavern/systems/command/command_system.hpp"

namespace Core::Systems::Command {

// UpgradePlacement: raises the target placement by one level for its price, or with Max by as
// many levels as the wallet pays for, up to the placement's level cap at its current rank.
// Each level bought sets the next price to the configured step from the price just paid. A
// Max command that buys no level (the placement is already at its cap) changes nothing and
// gets no Success.
class UpgradePlacementSystem : public CommandSystem {
public:
    using Inject = di::Deps<Contexts, const Scriptables::CoreConfig>;
    UpgradePlacementSystem(Contexts& contexts, const Scriptables::CoreConfig& coreConfig);

protected:
    bool Check(CommandEntity& command) override;
    bool Carry(CommandEntity& command) override;

private:
    const Scriptables::CoreConfig& _coreConfig;
};

TAVERN_REGISTER_SYSTEM(UpgradePlacementSystem);

}  // namespace Core::Systems::Command
