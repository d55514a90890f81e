/*
 * Ties the ability classes, one system and one installer to the names they are registered under in
 * the asset type registry. All of them go through the same Register call, so the registry is given
 * systems and installers in the same way as abilities.
 */
#include "combat/abilities/ability_asset_types.hpp"

#include "combat/abilities/catalogue/damage_resist_bonus_ability.hpp"
#include "combat/abilities/catalogue/enemy_stats_increase_ability.hpp"
#include "combat/abilities/catalogue/force_damage_ability.hpp"
#include "combat/abilities/catalogue/heal_ability.hpp"
#include "combat/abilities/catalogue/health_bonus_ability.hpp"
#include "combat/abilities/catalogue/lucky_ability.hpp"
#include "combat/abilities/catalogue/poison_ability.hpp"
#include "combat/abilities/catalogue/revenue_bonus_ability.hpp"
#include "combat/abilities/catalogue/stat_bonus_abilities.hpp"
#include "combat/abilities/catalogue/stub_ability.hpp"
#include "combat/abilities/catalogue/stun_ability.hpp"
#include "combat/abilities/core_abilities_installer.hpp"
#include "combat/abilities/toggle_unit_defence_system.hpp"
#include "platform/engine/asset_type_registry.hpp"

namespace CoreAbilities {

void RegisterAbilityAssetTypes(engine::AssetTypeRegistry& types) {
    using namespace Abilities;
    // Class and string are written separately and nothing here compares them, so a line copied for
    // a new ability needs both changed.
    types.Register<ArmorBonusAbility>("ArmorBonusAbility");
    types.Register<DamageBonusAbility>("DamageBonusAbility");
    types.Register<HealthBonusAbility>("HealthBonusAbility");
    types.Register<DamageResistBonusAbility>("DamageResistBonusAbility");
    types.Register<RevenueBonusAbility>("RevenueBonusAbility");
    types.Register<EnemyStatsIncreaseAbility>("EnemyStatsIncreaseAbility");
    types.Register<LuckyAbility>("LuckyAbility");
    types.Register<StubAbility>("StubAbility");
    types.Register<ForceDamageAbility>("ForceDamageAbility");
    types.Register<HealAbility>("HealAbility");
    types.Register<PoisonAbility>("PoisonAbility");
    types.Register<StunAbility>("StunAbility");
    // The namespace is not part of the registered name: this type is known as
    // "ToggleUnitDefenceSystem", without "Systems". A class of the same name in another namespace
    // would therefore need a different string.
    types.Register<Systems::ToggleUnitDefenceSystem>("ToggleUnitDefenceSystem");
    types.Register<Installers::CoreAbilitiesInstaller>("CoreAbilitiesInstaller");
}

}  // namespace CoreAbilities
