#pragma once

#include "frame/system_registry.hpp"
#include "platform/di/deps.hpp"
#include "tavern/systems/command/command_system.hpp"

namespace Core::Systems::Command {

// StartMakingItem: puts the making duration on an idle making slot of a placement (neither
// counting down nor holding a finished item). Sets no Success.
class StartMakingItemSystem : public CommandSystem {
public:
    using Inject = di::Deps<Contexts>;
    explicit StartMakingItemSystem(Contexts& contexts);

protected:
    bool Check(CommandEntity& command) override;
    bool Carry(CommandEntity& command) override;
};

TAVERN_REGISTER_SYSTEM(StartMakingItemSystem);

}  // namespace Core::Systems::Command
