#pragma once

#include "combat/levels/i_levels_provider.hpp"
#include "frame/system_registry.hpp"
#include "platform/di/deps.hpp"
#include "tavern/systems/command/command_system.hpp"

namespace engine {
class Engine;
}

namespace CoreCombat::Systems {

// PlayZone: starts a run through the zone at ZoneIndex with the party of the command's cards,
// when no run is on, the zone exists and the party is a non-empty list of distinct cards that
// each have their unit. The run starts at slot 0 of line 0, whose level is entered at once.
class PlayZoneSystem : public Core::Systems::Command::CommandSystem {
public:
    using Inject = di::Deps<Contexts, const ILevelsProvider, engine::Engine>;
    PlayZoneSystem(Contexts& contexts, const ILevelsProvider& levels, engine::Engine& engine);

protected:
    bool Check(CommandEntity& command) override;
    bool Carry(CommandEntity& command) override;

private:
    const ILevelsProvider& _levels;
    engine::Engine& _engine;
};

}  // namespace CoreCombat::Systems

TAVERN_REGISTER_SYSTEM(CoreCombat::Systems::PlayZoneSystem);
