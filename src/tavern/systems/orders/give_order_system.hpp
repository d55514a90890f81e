#pragma once

#include "frame/system_registry.hpp"
#include "platform/di/deps.hpp"
#include "tavern/systems/command/command_system.hpp"

namespace Core::Systems::Command {

// GiveOrder: hands a seated guest its order, marking it complete and taken. A guest whose
// order was already given is refused, so a served guest is counted once.
class GiveOrderSystem : public CommandSystem {
public:
    using Inject = di::Deps<Contexts>;
    explicit GiveOrderSystem(Contexts& contexts);

protected:
    bool Check(CommandEntity& command) override;
    bool Carry(CommandEntity& command) override;
};

TAVERN_REGISTER_SYSTEM(GiveOrderSystem);

}  // namespace Core::Systems::Command
