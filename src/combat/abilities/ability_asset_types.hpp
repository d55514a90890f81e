#pragma once

namespace engine {
class AssetTypeRegistry;
}

namespace CoreAbilities {

// Registers the ability kinds, the abilities' asset-hosted systems and their installer under
// their class names.
void RegisterAbilityAssetTypes(engine::AssetTypeRegistry& types);

}  // namespace CoreAbilities
