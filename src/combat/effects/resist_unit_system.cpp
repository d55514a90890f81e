/*
 * Reduces the damage stored in a hit by the target's resistance. The result is written into the
 * effect itself, so TakeDamageSystem later reads the lower value and needs to know nothing of
 * resistance.
 */
#include "combat/effects/resist_unit_system.hpp"

#include <algorithm>

#include "frame/sub_collector_context_extension.hpp"
#include "gen/contexts.hpp"
#include "gen/unit.hpp"

namespace CoreAbilities::Systems {

namespace {

// Gives null for a missing or disabled target; Execute dereferences the result because Filter has
// ruled that out.
const UnitEntity* TargetOf(const UnitEffectEntity& effect) {
    const UnitEntity* target = effect.target()->Value;
    return target != nullptr && target->isEnabled() ? target : nullptr;
}

}  // namespace

// Only hits on a unit that has resistance at the moment the hit is made are collected.
ResistUnitSystem::ResistUnitSystem(Contexts& contexts)
    : ReactiveSystem(Core::SubCollectorContextExtension::ManyToOne(
          contexts.unitEffect(), UnitEffectComponentsLookup::Target,
          contexts.unit().GetGroup(UnitMatcher::Resistance()),
          ecs::Added(UnitEffectMatcher::AllOf(
              {UnitEffectMatcher::Target(), UnitEffectMatcher::TakeDamage()})))) {}

bool ResistUnitSystem::Filter(UnitEffectEntity* effect) {
    if (!effect->hasTarget() || !effect->hasTakeDamage()) {
        return false;
    }
    const UnitEntity* target = TargetOf(*effect);
    return target != nullptr && target->hasResistance();
}

void ResistUnitSystem::Execute(std::vector<UnitEffectEntity*>& effects) {
    for (UnitEffectEntity* effect : effects) {
        float& damage = effect->takeDamage()->Value;
        // Saved before the reduction, because StepCooldownSystem makes poison strikes from
        // CastDamage and each is resisted as a new hit. From the reduced value, 10 at resistance
        // 0.5 would strike for 2.5 instead of 5.
        if (effect->hasStepCooldown() && !effect->hasCastDamage()) {
            effect->AddCastDamage(damage);
        }
        // Resistance is a fraction: 0.25 turns 20 into 15, and a value above 1 is held at 0
        // damage.
        damage = std::max(damage - TargetOf(*effect)->resistance()->Value * damage, 0.0F);
    }
}

}  // namespace CoreAbilities::Systems
