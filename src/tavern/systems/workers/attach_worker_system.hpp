#pragma once

#include "frame/system_registry.hpp"
#include "platform/di/deps.hpp"
#include "tavern/systems/command/command_system.hpp"

namespace Core::Systems::Command {

// AttachWorker: puts the player's character of a card to work at a placement. Index -1 takes
// a free slot; an index of an occupied slot (by creation order) replaces its worker, also
// when other slots are free. The character leaves its earlier post first. A player without
// the card, or a character already working here, changes nothing and gets no Success.
class AttachWorkerSystem : public CommandSystem {
public:
    using Inject = di::Deps<Contexts>;
    explicit AttachWorkerSystem(Contexts& contexts);

protected:
    bool Check(CommandEntity& command) override;
    bool Carry(CommandEntity& command) override;
};

TAVERN_REGISTER_SYSTEM(AttachWorkerSystem);

}  // namespace Core::Systems::Command
