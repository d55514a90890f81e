#pragma once

#include "combat/levels/i_levels_provider.hpp"
#include "frame/system_registry.hpp"
#include "platform/di/deps.hpp"
#include "tavern/systems/command/command_system.hpp"

namespace engine {
class Engine;
}

namespace CoreCombat::Systems {

// MoveToNextLevel: after a completed level, moves the run along link Index of the current slot
// to the next line and enters that level; before completion, enters the current level again.
// A link that leads nowhere (no such link, the last line, no slot there) is refused.
class MoveToNextLevelSystem : public Core::Systems::Command::CommandSystem {
public:
    using Inject = di::Deps<Contexts, const ILevelsProvider, engine::Engine>;
    MoveToNextLevelSystem(Contexts& contexts, const ILevelsProvider& levels,
                          engine::Engine& engine);

protected:
    bool Check(CommandEntity& command) override;
    bool Carry(CommandEntity& command) override;

private:
    const ILevelsProvider& _levels;
    engine::Engine& _engine;
};

}  // namespace CoreCombat::Systems

TAVERN_REGISTER_SYSTEM(CoreCombat::Systems::MoveToNextLevelSystem);
