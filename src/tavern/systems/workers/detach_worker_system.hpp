#pragma once

#include "frame/system_registry.hpp"
#include "platform/di/deps.hpp"
#include "tavern/systems/command/command_system.hpp"

namespace Core::Systems::Command {

// DetachWorker: sends the worker at Index (by creation order) of a placement away; the
// character stays, idle, and leaves the scene.
class DetachWorkerSystem : public CommandSystem {
public:
    using Inject = di::Deps<Contexts>;
    explicit DetachWorkerSystem(Contexts& contexts);

protected:
    bool Check(CommandEntity& command) override;
    bool Carry(CommandEntity& command) override;
};

TAVERN_REGISTER_SYSTEM(DetachWorkerSystem);

}  // namespace Core::Systems::Command
