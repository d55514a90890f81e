#pragma once

#include "frame/system_registry.hpp"
#include "gen/inventory.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/group.hpp"
#include "tavern/systems/command/command_system.hpp"

namespace Core::Systems::Command {

// UpgradeUnitRank: raises a character card's rank by one, up to the highest rank, paid with
// Rank + 2 copies of the card of which one stays: the card keeps Count - Rank - 1.
class UpgradeUnitRankSystem : public CommandSystem {
public:
    using Inject = di::Deps<Contexts>;
    explicit UpgradeUnitRankSystem(Contexts& contexts);

protected:
    bool Check(CommandEntity& command) override;
    bool Carry(CommandEntity& command) override;

private:
    ecs::Group<InventoryEntity>& _cards;
};

TAVERN_REGISTER_SYSTEM(UpgradeUnitRankSystem);

}  // namespace Core::Systems::Command
