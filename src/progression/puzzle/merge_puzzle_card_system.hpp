#pragma once

#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "platform/di/deps.hpp"
#include "tavern/core_config.hpp"
#include "tavern/systems/command/command_system.hpp"

namespace Meta::Systems {

// MergePuzzleCard of a piece that names its card: MergePuzzleNum pieces of the stack become
// one card of that template for the player.
class MergePuzzleCardSystem : public Core::Systems::Command::CommandSystem {
public:
    using Inject = di::Deps<Contexts, const Core::Scriptables::CoreConfig>;
    MergePuzzleCardSystem(Contexts& contexts, const Core::Scriptables::CoreConfig& coreConfig);

protected:
    bool Check(CommandEntity& command) override;
    bool Carry(CommandEntity& command) override;

private:
    const Core::Scriptables::CoreConfig& _coreConfig;
};

}  // namespace Meta::Systems

TAVERN_REGISTER_SYSTEM(Meta::Systems::MergePuzzleCardSystem);
