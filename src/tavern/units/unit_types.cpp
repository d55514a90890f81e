/*
 * Ties type names spelled in data to C++ classes, two for the asset registry and one for the
 * component registry; a class can be renamed freely, but changing a string here orphans data using
 * it.
 */
#include "tavern/units/unit_types.hpp"

#include "gen/contexts.hpp"
#include "platform/engine/asset_type_registry.hpp"
#include "platform/engine/component_registry.hpp"
#include "platform/engine/engine.hpp"
#include "tavern/tasks/base/unit.hpp"
#include "tavern/units/setup_service_worker_fsm_system.hpp"
#include "tavern/units/spawn_guests_system.hpp"

namespace Core::Systems::Unit {

void RegisterUnitTypes(engine::AssetTypeRegistry& assets, engine::ComponentRegistry& components) {
    assets.Register<SpawnGuestsSystem>("SpawnGuestsSystem");
    assets.Register<Player::SetupServiceWorkerFSMSystem>("SetupServiceWorkerFSMSystem");
    components.Register<Behaviors::Unit>("Unit");
}

}  // namespace Core::Systems::Unit
