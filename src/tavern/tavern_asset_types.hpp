#pragma once

namespace engine {
class AssetTypeRegistry;
}

namespace Core::Scriptables {

// Registers the tavern's configuration assets under their class names ("CoreConfig",
// "PlacementPoint", "RarityType", "EquipmentSlot", "SpecializationType",
// "CurrencyProviderScriptable", "AssortmentProvider") so asset files can name them.
void RegisterTavernAssetTypes(engine::AssetTypeRegistry& types);

}  // namespace Core::Scriptables
