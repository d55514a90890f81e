#pragma once

namespace engine {
class AssetTypeRegistry;
}

namespace Objectives {

// The objectives' asset classes under the names the content files use.
void RegisterObjectivesAssetTypes(engine::AssetTypeRegistry& types);

}  // namespace Objectives
