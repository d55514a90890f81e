#pragma once

namespace engine {
class AssetTypeRegistry;
class ComponentRegistry;
}  // namespace engine

namespace Core::Systems::Unit {

// Registers, under the names asset and template files use, the asset-hosted unit systems
// ("SpawnGuestsSystem", "SetupServiceWorkerFSMSystem") and the unit behaviour component
// ("Unit"). Called once at start-up, before the assets are loaded.
void RegisterUnitTypes(engine::AssetTypeRegistry& assets, engine::ComponentRegistry& components);

}  // namespace Core::Systems::Unit
