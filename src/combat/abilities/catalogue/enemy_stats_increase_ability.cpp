/*
 * Writes a unit's health, damage and armour from its template, scaled by a multiplier that grows
 * with the level; rank plays no part.
 */
#include "combat/abilities/catalogue/enemy_stats_increase_ability.hpp"

#include <cmath>

#include "combat/ability_usage_context.hpp"
#include "gen/unit.hpp"
#include "model/assets/unit_scriptable_entity.hpp"
#include "platform/engine/field_visitor.hpp"

namespace CoreAbilities::Abilities {

void EnemyStatsIncreaseAbility::Fields(engine::FieldVisitor& visit) {
    Ability::Fields(visit);
    visit("_value", _value);
}

// With `_value` 0.1, level 2 gives 1.1 x 1.1 = 1.21, and level 0 gives 1, the plain template
// stats.
float EnemyStatsIncreaseAbility::Multiplier(const AbilityUsageContext& context) const {
    return std::pow(_value + 1.0F, static_cast<float>(context.Level));
}

void EnemyStatsIncreaseAbility::Apply(const AbilityUsageContext& context) const {
    UnitEntity& unit = *context.Unit;
    if (!unit.hasAsset() || unit.asset()->Value == nullptr) {
        return;
    }
    // Starting from the template and not from the unit's present stats keeps a repeated Apply from
    // compounding. Each Apply also fills current health to the new maximum.
    const UnitScriptableEntity& stats = *unit.asset()->Value;
    const float multiplier = Multiplier(context);
    const float health = multiplier * stats.HealthMaxValue;
    unit.ReplaceHealth(health, health);
    unit.ReplaceDamage(multiplier * stats.DamageValue);
    unit.ReplaceArmor(multiplier * stats.ArmorValue);
}

void EnemyStatsIncreaseAbility::Cancel(const AbilityUsageContext& /*context*/) const {}

}  // namespace CoreAbilities::Abilities
