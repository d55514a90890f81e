/*
 * Scales one configured number by the context's level and rank, and shows the result in the
 * description.
 */
#include "combat/abilities/catalogue/value_bonus_ability.hpp"

#include "combat/abilities/catalogue/description_numbers.hpp"
#include "combat/ability_usage_context.hpp"
#include "frame/string_extensions.hpp"
#include "platform/engine/field_visitor.hpp"

namespace CoreAbilities::Abilities {

void ValueBonusAbility::Fields(engine::FieldVisitor& visit) {
    Ability::Fields(visit);
    visit("_value", _value);
}

// A `_value` of 1.5 at level 2 and rank 3 gives 9; a level or rank of 0 gives 0.
float ValueBonusAbility::GetValue(const AbilityUsageContext& context) const {
    return context.Scale(_value);
}

std::string ValueBonusAbility::GetDescription(const AbilityUsageContext& context,
                                              const l10n::LocalisationTable& texts) const {
    // Rounding touches the text alone: a bonus of 2.4 reads as 2, while callers of GetValue still
    // get 2.4.
    return Core::StringExtensions::ReplaceTag(
        DescrBaseText(texts), "<VALUE>", DescriptionNumbers::RoundedHalfEven(GetValue(context)));
}

}  // namespace CoreAbilities::Abilities
