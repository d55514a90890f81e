/*
 * Computes one resistance share from the context and uses it for the description, for Apply and
 * for Cancel. Nothing is remembered between the calls, so Cancel takes back the right amount only
 * when given the level and rank that Apply had.
 */
#include "combat/abilities/catalogue/damage_resist_bonus_ability.hpp"

#include "combat/abilities/catalogue/description_numbers.hpp"
#include "combat/abilities/catalogue/unit_stats.hpp"
#include "combat/ability_usage_context.hpp"
#include "frame/string_extensions.hpp"
#include "platform/engine/field_visitor.hpp"

namespace CoreAbilities::Abilities {

void DamageResistBonusAbility::Fields(engine::FieldVisitor& visit) {
    Ability::Fields(visit);
    visit("_value", _value);
    visit("_valueIncrease", _valueIncrease);
}

// With `_value` 0.1 and `_valueIncrease` 0.05, level 2 at rank 3 makes 2 x 3 - 1 = 5 steps and
// gives 0.35; level 1 at rank 1 gives just `_value`.
float DamageResistBonusAbility::GetValue(const AbilityUsageContext& context) const {
    return _value + _valueIncrease * static_cast<float>(context.Level * context.Rank - 1);
}

std::string DamageResistBonusAbility::GetDescription(const AbilityUsageContext& context,
                                                     const l10n::LocalisationTable& texts) const {
    // The number goes in without a percent sign: 0.35 is written as "35".
    return Core::StringExtensions::ReplaceTag(
        DescrBaseText(texts), "<VALUE>", DescriptionNumbers::PercentCeiling(GetValue(context)));
}

void DamageResistBonusAbility::Apply(const AbilityUsageContext& context) const {
    Stats::Add<Stats::Resistance>(*context.Unit, GetValue(context));
}

void DamageResistBonusAbility::Cancel(const AbilityUsageContext& context) const {
    Stats::Take<Stats::Resistance>(*context.Unit, GetValue(context));
}

}  // namespace CoreAbilities::Abilities
