/*
 * Ties the names used in asset files to the system classes that they stand for.
 */
#include "tavern/systems/core_system_asset_types.hpp"

#include "platform/engine/asset_type_registry.hpp"
#include "tavern/systems/game/init_default_items_system.hpp"
#include "tavern/systems/game/init_game_system.hpp"
#include "tavern/systems/placement/dependencies_placements_system.hpp"
#include "tavern/systems/rank/update_service_workers_capacity_system.hpp"

namespace Core::Systems {

// The names carry no namespace and are independent of the C++ identifiers: renaming or moving a
// class needs no asset change as long as its string stays the same.
void RegisterCoreSystemAssetTypes(engine::AssetTypeRegistry& types) {
    types.Register<Game::InitGameSystem>("InitGameSystem");
    types.Register<Game::InitDefaultItemsSystem>("InitDefaultItemsSystem");
    types.Register<Placement::DependenciesPlacementsSystem>("DependenciesPlacementsSystem");
    types.Register<Player::UpdateServiceWorkersCapacitySystem>(
        "UpdateServiceWorkersCapacitySystem");
}

}  // namespace Core::Systems
