/*
 * Turns new heal effects into a health change on their targets; Filter drops a target that is
 * null, disabled or without health, so Execute can dereference it unchecked.
 */
#include "combat/effects/heal_target_system.hpp"

#include <algorithm>

#include "gen/contexts.hpp"
#include "gen/unit.hpp"

namespace CoreAbilities::Systems {

HealTargetSystem::HealTargetSystem(Contexts& contexts)
    : ReactiveSystem(contexts.unitEffect().CreateCollector(
          UnitEffectMatcher::AllOf({UnitEffectMatcher::Target(), UnitEffectMatcher::Heal()}))) {}

bool HealTargetSystem::Filter(UnitEffectEntity* effect) {
    if (!effect->hasTarget() || !effect->hasHeal()) {
        return false;
    }
    const UnitEntity* target = effect->target()->Value;
    return target != nullptr && target->isEnabled() && target->hasHealth();
}

void HealTargetSystem::Execute(std::vector<UnitEffectEntity*>& effects) {
    for (UnitEffectEntity* effect : effects) {
        UnitEntity& target = *effect->target()->Value;
        // Read anew for each effect, so two heals of one unit in a batch add up.
        const float health = target.health()->Value;
        const float max = target.health()->MaxValue;
        // With a maximum of 60, health 50 healed by 30 becomes 60, while health 80 stays 80 thanks
        // to the outer max.
        const float healed = std::max(health, std::min(health + effect->heal()->Value, max));
        target.ReplaceHealth(healed, max);
    }
}

}  // namespace CoreAbilities::Systems
