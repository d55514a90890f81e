#pragma once

#include <vector>

#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

namespace Core::Systems::Inventory {

// Copies a player's card's level and rank to the unit made for it, when the card gets its
// unit and whenever its level or rank is replaced.
class UpdateCardRankLevelSystem : public ecs::ReactiveSystem<InventoryEntity> {
public:
    using Inject = di::Deps<Contexts>;
    explicit UpdateCardRankLevelSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(InventoryEntity* entity) override;
    void Execute(std::vector<InventoryEntity*>& entities) override;
};

TAVERN_REGISTER_SYSTEM(UpdateCardRankLevelSystem);

}  // namespace Core::Systems::Inventory
