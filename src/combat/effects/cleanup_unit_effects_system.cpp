/*
 * Selects what the frame-end cleanup destroys: a poison with StepCooldown is passed over, and
 * becomes a match once StepCooldownSystem has removed that component.
 */
#include "combat/effects/cleanup_unit_effects_system.hpp"

#include "gen/contexts.hpp"

namespace CoreCombat::Systems {

CleanupUnitEffectsSystem::CleanupUnitEffectsSystem(Contexts& contexts)
    : GroupCleanupSystem(contexts.unitEffect().GetGroup(
          UnitEffectMatcher::AnyOf({UnitEffectMatcher::TakeDamage(), UnitEffectMatcher::Heal(),
                                    UnitEffectMatcher::Poison(), UnitEffectMatcher::Stun()})
              .NoneOf({UnitEffectMatcher::StepCooldown()}))) {}

}  // namespace CoreCombat::Systems
