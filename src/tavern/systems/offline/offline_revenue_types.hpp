#pragma once

namespace engine {
class AssetTypeRegistry;
}

namespace Storage::Systems {

// Registers the asset-hosted offline revenue system ("CalcAFKRevenueValuesSystem") under the
// name asset files use. Called once at start-up, before the assets are loaded.
void RegisterOfflineRevenueTypes(engine::AssetTypeRegistry& assets);

}  // namespace Storage::Systems
