#pragma once

#include "frame/system_registry.hpp"
#include "platform/di/deps.hpp"
#include "tavern/systems/command/command_system.hpp"

namespace Core::Systems::Command {

// DestructItem: fuses Count copies of one of the player's character cards, always leaving
// one, or one equipment piece (taken off first) into the item's fuse value in currency. A
// command carried out holds the number of copies really fused in its Count.
class DestructItemSystem : public CommandSystem {
public:
    using Inject = di::Deps<Contexts>;
    explicit DestructItemSystem(Contexts& contexts);

protected:
    bool Check(CommandEntity& command) override;
    bool Carry(CommandEntity& command) override;
};

TAVERN_REGISTER_SYSTEM(DestructItemSystem);

}  // namespace Core::Systems::Command
