/*
 * Destroys the unit effect entities that carry ApplyAbility or CancelAbility, so whatever answers
 * such a request has to read it before this cleanup runs.
 */
#include "combat/abilities/cleanup_unit_effects_system.hpp"

#include "gen/contexts.hpp"

namespace CoreAbilities::Systems {

CleanupUnitEffectsSystem::CleanupUnitEffectsSystem(Contexts& contexts)
    : GroupCleanupSystem(contexts.unitEffect().GetGroup(UnitEffectMatcher::AnyOf(
          {UnitEffectMatcher::ApplyAbility(), UnitEffectMatcher::CancelAbility()}))) {}

void CleanupUnitEffectsSystem::Clean(UnitEffectEntity& effect) {
    effect.Destroy();
}

}  // namespace CoreAbilities::Systems
