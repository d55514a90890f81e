#pragma once

#include "frame/system_registry.hpp"
#include "gen/placement.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/group.hpp"
#include "tavern/systems/command/command_system.hpp"

class InventoryScriptableEntity;

namespace Core::Services {
class ICurrencyProvider;
}

namespace Core::Systems::Command {

// TakeMakingResult: turns the finished item of a making slot into as many items as the
// placement's item-making rank, priced at the item's own price plus the placement's revenue,
// ready to order and kept by the first storage that accepts them (none when no storage does).
// Empties the slot. The items belong to the tavern, not to the player. Sets no Success.
class TakeMakingResultSystem : public CommandSystem {
public:
    using Inject = di::Deps<Contexts, Services::ICurrencyProvider>;
    TakeMakingResultSystem(Contexts& contexts, Services::ICurrencyProvider& currencyProvider);

protected:
    bool Check(CommandEntity& command) override;
    bool Carry(CommandEntity& command) override;

private:
    PlacementEntity* StorageFor(const InventoryScriptableEntity& item);
    void MakeItem(PlacementEntity& placement, const InventoryScriptableEntity& data,
                  PlacementEntity* storage);

    Services::ICurrencyProvider& _currencyProvider;
    ecs::Group<PlacementEntity>& _storages;
};

TAVERN_REGISTER_SYSTEM(TakeMakingResultSystem);

}  // namespace Core::Systems::Command
