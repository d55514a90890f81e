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

// UpgradeEquipment: raises an equipment piece's level by one, up to its rarity's levels per
// rank times its rank; each level costs the one before times the item upgrade base.
class UpgradeEquipmentSystem : public CommandSystem {
public:
    using Inject = di::Deps<Contexts, const Scriptables::CoreConfig>;
    UpgradeEquipmentSystem(Contexts& contexts, const Scriptables::CoreConfig& config);

protected:
    bool Check(CommandEntity& command) override;
    bool Carry(CommandEntity& command) override;

private:
    const Scriptables::CoreConfig& _config;
    ecs::Group<InventoryEntity>& _items;
};

TAVERN_REGISTER_SYSTEM(UpgradeEquipmentSystem);

}  // namespace Core::Systems::Command
