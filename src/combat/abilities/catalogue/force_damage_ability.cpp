/*
 * Describes and deals a single hit, with the same scaled number in both places. Activate does not
 * touch the target's health itself: it puts the damage on an effect entity and leaves the rest to
 * whatever handles such effects.
 */
#include "combat/abilities/catalogue/force_damage_ability.hpp"

#include "combat/ability_usage_context.hpp"
#include "frame/currency_format_helper.hpp"
#include "frame/string_extensions.hpp"
#include "gen/unit_effect.hpp"
#include "platform/engine/field_visitor.hpp"

namespace CoreAbilities::Abilities {

void ForceDamageAbility::Fields(engine::FieldVisitor& visit) {
    ActiveAbility::Fields(visit);
    visit("_damage", _damage);
}

std::string ForceDamageAbility::GetDescription(const AbilityUsageContext& context,
                                               const l10n::LocalisationTable& texts) const {
    using Core::StringExtensions::ReplaceTag;
    using Core::Types::CurrencyFormatHelper;
    // With `_damage` 10 at level 2 and rank 3 the text shows 60, before any resistance or armour.
    return ReplaceTag(DescrBaseText(texts), "<DMG>",
                      CurrencyFormatHelper::ToShortString(context.Scale(_damage)));
}

void ForceDamageAbility::Activate(const AbilityUsageContext& context,
                                  const ActivationParams& parameters) const {
    UnitEffectEntity* effect = CreateEffect(context, parameters);
    // CreateEffect can come back with nothing, and then the use deals no damage.
    if (effect == nullptr) {
        return;
    }
    effect->AddTakeDamage(context.Scale(_damage));
}

}  // namespace CoreAbilities::Abilities
