/*
 * Adds the scaled bonus to a unit's maximum health and subtracts it again on Cancel, passing
 * current health through unchanged.
 */
#include "combat/abilities/catalogue/health_bonus_ability.hpp"

#include <algorithm>

#include "combat/ability_usage_context.hpp"
#include "gen/unit.hpp"

namespace CoreAbilities::Abilities {

void HealthBonusAbility::Apply(const AbilityUsageContext& context) const {
    UnitEntity& unit = *context.Unit;
    // A unit without health counts as 0 of 0, so it ends with 0 current health and the bonus as
    // its maximum.
    const float value = unit.hasHealth() ? unit.health()->Value : 0.0F;
    const float maximum = unit.hasHealth() ? unit.health()->MaxValue : 0.0F;
    unit.ReplaceHealth(value, maximum + GetValue(context));
}

void HealthBonusAbility::Cancel(const AbilityUsageContext& context) const {
    UnitEntity& unit = *context.Unit;
    if (!unit.hasHealth()) {
        return;
    }
    // A maximum of 120 less a bonus of 20 gives 100; a maximum of 15 less 20 would be negative and
    // becomes 1.
    unit.ReplaceHealth(unit.health()->Value,
                       std::max(unit.health()->MaxValue - GetValue(context), 1.0F));
}

}  // namespace CoreAbilities::Abilities
