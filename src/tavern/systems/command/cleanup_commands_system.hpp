#pragma once

#include "frame/system_registry.hpp"
#include "gen/command.hpp"
#include "gen/contexts.hpp"
#include "platform/di/deps.hpp"
#include "tavern/systems/snapshot_cleanup_system.hpp"

namespace Core::Systems::Command {

// At the end of every frame destroys every command entity, carried out or not: a command
// lives for one frame, and its Success event has been delivered by then.
class CleanupCommandsSystem : public ContextCleanupSystem<CommandEntity> {
public:
    using Inject = di::Deps<Contexts>;
    explicit CleanupCommandsSystem(Contexts& contexts) : ContextCleanupSystem(contexts.command()) {}
};

TAVERN_REGISTER_SYSTEM(CleanupCommandsSystem);

}  // namespace Core::Systems::Command
