/*
 * Describes and performs a heal whose amount is scaled from the context. Activate leaves the
 * target's health alone and records the amount on an effect entity, fixed at the level and rank of
 * that use.
 */
#include "combat/abilities/catalogue/heal_ability.hpp"

#include "combat/ability_usage_context.hpp"
#include "frame/currency_format_helper.hpp"
#include "frame/string_extensions.hpp"
#include "gen/unit_effect.hpp"
#include "platform/engine/field_visitor.hpp"

namespace CoreAbilities::Abilities {

void HealAbility::Fields(engine::FieldVisitor& visit) {
    ActiveAbility::Fields(visit);
    visit("_value", _value);
}

std::string HealAbility::GetDescription(const AbilityUsageContext& context,
                                        const l10n::LocalisationTable& texts) const {
    using Core::StringExtensions::ReplaceTag;
    using Core::Types::CurrencyFormatHelper;
    // With `_value` 5 at level 3 and rank 2 the text shows 30, the same amount that Activate puts
    // on the effect.
    return ReplaceTag(DescrBaseText(texts), "<VALUE>",
                      CurrencyFormatHelper::ToShortString(context.Scale(_value)));
}

void HealAbility::Activate(const AbilityUsageContext& context,
                           const ActivationParams& parameters) const {
    UnitEffectEntity* effect = CreateEffect(context, parameters);
    // Without an effect entity there is nothing to carry the amount, so the use heals nothing.
    if (effect == nullptr) {
        return;
    }
    effect->AddHeal(context.Scale(_value));
}

}  // namespace CoreAbilities::Abilities
