/*
 * Describes and starts a poison, held as one effect entity that carries the mark, the step count
 * and the damage together. Only the damage grows with level and rank; the duration is the same at
 * every grade.
 */
#include "combat/abilities/catalogue/poison_ability.hpp"

#include "combat/ability_usage_context.hpp"
#include "frame/currency_format_helper.hpp"
#include "frame/string_extensions.hpp"
#include "gen/unit_effect.hpp"
#include "platform/engine/field_visitor.hpp"

namespace CoreAbilities::Abilities {

void PoisonAbility::Fields(engine::FieldVisitor& visit) {
    ActiveAbility::Fields(visit);
    visit("_damage", _damage);
    visit("_duration", _duration);
}

std::string PoisonAbility::GetDescription(const AbilityUsageContext& context,
                                          const l10n::LocalisationTable& texts) const {
    using Core::StringExtensions::ReplaceTag;
    using Core::Types::CurrencyFormatHelper;
    const std::string damage = ReplaceTag(
        DescrBaseText(texts), "<DMG>", CurrencyFormatHelper::ToShortString(context.Scale(_damage)));
    // Works on the text that already has its damage filled in, so both tags end up replaced.
    return ReplaceTag(damage, "<TIME>", std::to_string(_duration));
}

void PoisonAbility::Activate(const AbilityUsageContext& context,
                             const ActivationParams& parameters) const {
    UnitEffectEntity* effect = CreateEffect(context, parameters);
    if (effect == nullptr) {
        return;
    }
    // The poison mark is what sets this effect apart from a plain hit, which carries the same
    // damage record without the mark or the step cooldown.
    effect->isPoison(true);
    effect->AddStepCooldown(_duration);
    effect->AddTakeDamage(context.Scale(_damage));
}

}  // namespace CoreAbilities::Abilities
