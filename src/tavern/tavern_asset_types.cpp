/*
 * Binds the type names written in asset files to the tavern's configuration classes, in one call
 * on the given registry.
 */
#include "tavern/tavern_asset_types.hpp"

#include "platform/engine/asset_type_registry.hpp"
#include "tavern/core_config.hpp"
#include "tavern/equipment_slot.hpp"
#include "tavern/placement_point.hpp"
#include "tavern/providers/assortment_provider.hpp"
#include "tavern/providers/currency_provider_scriptable.hpp"
#include "tavern/rarity_type.hpp"
#include "tavern/specialization_type.hpp"

namespace Core::Scriptables {

void RegisterTavernAssetTypes(engine::AssetTypeRegistry& types) {
    // Each string is a key of the asset file format, so renaming a class must leave it unchanged.
    // A new asset type needs its own line here.
    types.Register<CoreConfig>("CoreConfig");
    types.Register<PlacementPoint>("PlacementPoint");
    types.Register<RarityType>("RarityType");
    types.Register<EquipmentSlot>("EquipmentSlot");
    types.Register<SpecializationType>("SpecializationType");
    types.Register<CurrencyProviderScriptable>("CurrencyProviderScriptable");
    types.Register<AssortmentProvider>("AssortmentProvider");
}

}  // namespace Core::Scriptables
