#pragma once

#include "frame/system_registry.hpp"
#include "platform/di/deps.hpp"
#include "tavern/systems/command/command_system.hpp"

namespace Core::Systems::Command {

// AttachServiceWorker: makes the player's character of a card one of the player's service
// workers. Index -1 takes a free slot; an index of an occupied slot (by creation order)
// replaces that service worker, who becomes idle. The character leaves its placement first.
// A player without the card, or a character already serving, changes nothing.
class AttachServiceWorkerSystem : public CommandSystem {
public:
    using Inject = di::Deps<Contexts>;
    explicit AttachServiceWorkerSystem(Contexts& contexts);

protected:
    bool Check(CommandEntity& command) override;
    bool Carry(CommandEntity& command) override;
};

TAVERN_REGISTER_SYSTEM(AttachServiceWorkerSystem);

}  // namespace Core::Systems::Command
