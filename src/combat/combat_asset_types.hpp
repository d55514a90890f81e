#pragma once

namespace engine {
class AssetTypeRegistry;
}

namespace CoreCombat {

// The dungeon's configuration assets: zones, the level kinds, the level graph and the installer.
void RegisterCombatAssetTypes(engine::AssetTypeRegistry& types);

}  // namespace CoreCombat
