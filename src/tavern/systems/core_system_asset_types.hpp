#pragma once

namespace engine {
class AssetTypeRegistry;
}

namespace Core::Systems {

// Registers the tavern's asset-hosted systems under their class names ("InitGameSystem",
// "InitDefaultItemsSystem", "DependenciesPlacementsSystem", "UpdateServiceWorkersCapacitySystem")
// so asset files can name them.
void RegisterCoreSystemAssetTypes(engine::AssetTypeRegistry& types);

}  // namespace Core::Systems
