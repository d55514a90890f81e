#pragma once

namespace engine {
class AssetTypeRegistry;
}

namespace Meta {

// Registers the progression assets under their class names so asset files can name them:
// the loot kinds, the catalogue, the products and the shop, the Meta asset-hosted systems and
// "MetaInstaller".
void RegisterMetaAssetTypes(engine::AssetTypeRegistry& types);

}  // namespace Meta
