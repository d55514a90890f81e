/*
 * Holds what active abilities share: a cooldown field, an Apply and Cancel that do nothing, the
 * indexed list of a unit's active abilities and the first half of building an effect. A concrete
 * ability's Activate starts from CreateEffect and adds its own components to the result.
 */
#include "combat/active_ability.hpp"

#include "combat/ability_usage_context.hpp"
#include "combat/activation_params.hpp"
#include "gen/contexts.hpp"
#include "gen/unit.hpp"
#include "gen/unit_effect.hpp"
#include "platform/engine/field_visitor.hpp"

void ActiveAbility::Fields(engine::FieldVisitor& visit) {
    Ability::Fields(visit);
    visit("_cooldown", _cooldown);
}

void ActiveAbility::Apply(const AbilityUsageContext& /*context*/) const {}

void ActiveAbility::Cancel(const AbilityUsageContext& /*context*/) const {}

std::vector<const ActiveAbility*> ActiveAbility::Of(const UnitEntity& unit) {
    std::vector<const ActiveAbility*> found;
    if (!unit.hasAbilities()) {
        return found;
    }
    for (const auto& [ability, stats] : unit.abilities()->Map) {
        // Other kinds of ability take no position: a map that enumerates a passive one, then A,
        // then B gives A index 0 and B index 1.
        if (const auto* active = dynamic_cast<const ActiveAbility*>(ability)) {
            found.push_back(active);
        }
    }
    return found;
}

UnitEffectEntity* ActiveAbility::CreateEffect(const AbilityUsageContext& context,
                                              const ActivationParams& parameters) {
    // Activate has to test for nullptr before it adds anything to the effect.
    if (parameters.Target == nullptr || context.Contexts == nullptr) {
        return nullptr;
    }
    UnitEffectEntity& effect = *context.Contexts->unitEffect().CreateEntity();
    effect.AddCauser(context.Unit);
    effect.AddTarget(parameters.Target);
    return &effect;
}
