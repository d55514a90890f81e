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
// A link that leads nowhere (no such link, the last line, no slot there) is refused, and so is
// a player's second move in a frame: a tap picks a link of the slot the map showed, not of the
// level the first move entered.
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
    // The player that moved last and the frame it moved in.
    const PlayerEntity* _moved = nullptr;
    int _movedInFrame = -1;
};

}  // namespace CoreCombat::Systems

TAVERN_REGISTER_SYSTEM(CoreCombat::Systems::MoveToNextLevelSystem);
