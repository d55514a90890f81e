#pragma once

#include "frame/system_registry.hpp"
#include "gen/inventory.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/group.hpp"
#include "tavern/systems/command/command_system.hpp"

namespace Core::Scriptables {
class CoreConfig;
}

namespace Core::Systems::Command {

// UpgradeUnit: raises a character card's level by one, or with Max by as many levels as the
// balance pays for up to the card's level cap, each level priced from the one before.
class UpgradeUnitSystem : public CommandSystem {
public:
    using Inject = di::Deps<Contexts, const Scriptables::CoreConfig>;
    UpgradeUnitSystem(Contexts& contexts, const Scriptables::CoreConfig& config);

protected:
    bool Check(CommandEntity& command) override;
    bool Carry(CommandEntity& command) override;

private:
    const Scriptables::CoreConfig& _config;
    ecs::Group<InventoryEntity>& _cards;
};

TAVERN_REGISTER_SYSTEM(UpgradeUnitSystem);

}  // namespace Core::Systems::Command
