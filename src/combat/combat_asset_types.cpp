/*
 * Registers the dungeon's asset classes under text names equal to their class names, then passes
 * the same registry on to the abilities' registration.
 */
#include "combat/combat_asset_types.hpp"

#include "combat/abilities/ability_asset_types.hpp"
#include "combat/core_combat_installer.hpp"
#include "combat/levels/battle_level.hpp"
#include "combat/levels/levels_provider_config.hpp"
#include "combat/levels/loot_level.hpp"
#include "combat/levels/ressurection_level.hpp"
#include "combat/zone_config.hpp"
#include "platform/engine/asset_type_registry.hpp"

namespace CoreCombat {

void RegisterCombatAssetTypes(engine::AssetTypeRegistry& types) {
    types.Register<ZoneConfig>("ZoneConfig");
    types.Register<BattleLevel>("BattleLevel");
    types.Register<LootLevel>("LootLevel");
    types.Register<RessurectionLevel>("RessurectionLevel");
    types.Register<LevelsProviderConfig>("LevelsProviderConfig");
    // The name leaves out the Installers namespace in which the class sits.
    types.Register<Installers::CoreCombatInstaller>("CoreCombatInstaller");
    // The ability types join the same registry, so one call of this function covers both groups.
    CoreAbilities::RegisterAbilityAssetTypes(types);
}

}  // namespace CoreCombat
