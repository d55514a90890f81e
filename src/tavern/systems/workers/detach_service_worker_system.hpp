#pragma once

#include "frame/system_registry.hpp"
#include "platform/di/deps.hpp"
#include "tavern/systems/command/command_system.hpp"

namespace Core::Systems::Command {

// DetachServiceWorker: sends the player's service worker at Index (by creation order) away;
// the character stays, idle, and leaves the scene.
class DetachServiceWorkerSystem : public CommandSystem {
public:
    using Inject = di::Deps<Contexts>;
    explicit DetachServiceWorkerSystem(Contexts& contexts);

protected:
    bool Check(CommandEntity& command) override;
    bool Carry(CommandEntity& command) override;
};

TAVERN_REGISTER_SYSTEM(DetachServiceWorkerSystem);

}  // namespace Core::Systems::Command
