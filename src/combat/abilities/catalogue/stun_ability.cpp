/*
 * Marks a unit effect as a stun. Activate asks the base class for the effect entity first, then
 * sets the step cooldown and the stun flag on what it returns. The description prints the same
 * `_duration`, so the number a player reads is the one put on the effect.
 */
#include "combat/abilities/catalogue/stun_ability.hpp"

#include "combat/ability_usage_context.hpp"
#include "frame/string_extensions.hpp"
#include "gen/unit_effect.hpp"
#include "platform/engine/field_visitor.hpp"

namespace CoreAbilities::Abilities {

void StunAbility::Fields(engine::FieldVisitor& visit) {
    ActiveAbility::Fields(visit);
    visit("_duration", _duration);
}

std::string StunAbility::GetDescription(const AbilityUsageContext& /*context*/,
                                        const l10n::LocalisationTable& texts) const {
    using Core::StringExtensions::ReplaceTag;
    return ReplaceTag(DescrBaseText(texts), "<TIME>", std::to_string(_duration));
}

void StunAbility::Activate(const AbilityUsageContext& context,
                           const ActivationParams& parameters) const {
    UnitEffectEntity* effect = CreateEffect(context, parameters);
    // Without an effect entity there is nothing to mark, and the activation ends with no stun.
    if (effect == nullptr) {
        return;
    }
    effect->AddStepCooldown(_duration);
    effect->isStun(true);
}

}  // namespace CoreAbilities::Abilities
