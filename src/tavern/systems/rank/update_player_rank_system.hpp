#pragma once

#include <vector>

#include "frame/system_registry.hpp"
#include "gen/inventory.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

class Contexts;

namespace Core::Scriptables {
class CoreConfig;
}

namespace Core::Systems::Player {

// Raises a player's rank for every rank price its reviews wallet reaches; the reviews are
// never spent. Each rank-up moves the price to the greater of price x the player upgrade
// base and price + the rank progression x (rank + 1).
class UpdatePlayerRankSystem : public ecs::ReactiveSystem<InventoryEntity> {
public:
    using Inject = di::Deps<Contexts, const Scriptables::CoreConfig>;
    UpdatePlayerRankSystem(Contexts& contexts, const Scriptables::CoreConfig& config);
    using ReactiveSystem::Execute;

protected:
    bool Filter(InventoryEntity* entity) override;
    void Execute(std::vector<InventoryEntity*>& entities) override;

private:
    const Scriptables::CoreConfig& _config;
};

TAVERN_REGISTER_SYSTEM(UpdatePlayerRankSystem);

}  // namespace Core::Systems::Player
