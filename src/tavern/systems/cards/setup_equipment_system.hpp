#pragma once

#include "frame/system_registry.hpp"
#include "platform/di/deps.hpp"
#include "tavern/systems/command/command_system.hpp"

namespace Core::Systems::Command {

// SetupEquipment: fits an equipment piece to a card's character, in the slot of the piece's
// template. A piece already in that slot comes off (and stays in the inventory); a piece worn
// by another character leaves it. Sets no Success.
class SetupEquipmentSystem : public CommandSystem {
public:
    using Inject = di::Deps<Contexts>;
    explicit SetupEquipmentSystem(Contexts& contexts);

protected:
    bool Check(CommandEntity& command) override;
    bool Carry(CommandEntity& command) override;
};

TAVERN_REGISTER_SYSTEM(SetupEquipmentSystem);

}  // namespace Core::Systems::Command
