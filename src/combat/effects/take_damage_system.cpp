/*
 * Turns hits into lost health and marks units that reach 0 as died. Hits are worked off one by one
 * against the target's current health, so several in a batch add up.
 */
#include "combat/effects/take_damage_system.hpp"

#include <algorithm>

#include "gen/contexts.hpp"
#include "gen/unit.hpp"

namespace CoreCombat::Systems {

TakeDamageSystem::TakeDamageSystem(Contexts& contexts)
    : ReactiveSystem(contexts.unitEffect().CreateCollector(UnitEffectMatcher::AllOf(
          {UnitEffectMatcher::Target(), UnitEffectMatcher::TakeDamage()}))) {}

bool TakeDamageSystem::Filter(UnitEffectEntity* effect) {
    if (!effect->hasTarget() || !effect->hasTakeDamage()) {
        return false;
    }
    const UnitEntity* target = effect->target()->Value;
    return target != nullptr && target->isEnabled() && !target->isDied() && target->hasHealth();
}

void TakeDamageSystem::Execute(std::vector<UnitEffectEntity*>& effects) {
    for (UnitEffectEntity* effect : effects) {
        UnitEntity& target = *effect->target()->Value;
        // An earlier hit of the batch may have killed it.
        if (target.isDied()) {
            continue;
        }
        float damage = effect->takeDamage()->Value;
        if (target.hasArmor()) {
            // Without the floor, armour 5 against damage 3 would give -2 and raise health.
            damage = std::max(damage - target.armor()->Value, 0.0F);
        }
        // Health 10 hit for 12 through armour 4 loses 8 and ends at 2.
        const float health = std::max(target.health()->Value - damage, 0.0F);
        target.ReplaceHealth(health, target.health()->MaxValue);
        // Tests the resulting health, not the damage, so a fully absorbed hit still marks a unit
        // that already stood at 0.
        if (health <= 0.0F) {
            target.isDied(true);
        }
    }
}

}  // namespace CoreCombat::Systems
