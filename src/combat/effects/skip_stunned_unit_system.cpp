/*
 * Reacts to a side being put on step and, if its current unit is stunned, swaps the step flag for
 * the end flag, so that the usual step-end systems carry on from there.
 */
#include "combat/effects/skip_stunned_unit_system.hpp"

#include <algorithm>

#include "combat/actions/battle_action.hpp"
#include "gen/contexts.hpp"
#include "gen/unit_effect.hpp"
#include "gen/unit_effect/unit_effect_entity_indices.hpp"

namespace CoreCombat::Systems {

SkipStunnedUnitSystem::SkipStunnedUnitSystem(Contexts& contexts)
    : ReactiveSystem(contexts.player().CreateCollector(PlayerMatcher::AllOf(
          {PlayerMatcher::CombatUnits(), PlayerMatcher::CombatStep(), PlayerMatcher::StepUnit()}))),
      _contexts(contexts) {}

// Looks through the effects indexed by their target. A stun whose StepCooldown has been removed no
// longer counts, even while its entity still waits for the cleanup.
bool SkipStunnedUnitSystem::IsStunned(Contexts& contexts, UnitEntity& unit) {
    const auto& effects = GetEntitiesWithTarget(contexts.unitEffect(), &unit);
    return std::any_of(effects.begin(), effects.end(), [](const UnitEffectEntity* effect) {
        return effect->isStun() && effect->hasStepCooldown();
    });
}

bool SkipStunnedUnitSystem::Filter(PlayerEntity* player) {
    if (!player->isCombatStep() || !player->hasStepUnit() || !player->hasCombatUnits()) {
        return false;
    }
    // The index may yield no unit; the step is then left alone.
    UnitEntity* unit = BattleAction::UnitAt(*player, player->stepUnit()->Index);
    return unit != nullptr && IsStunned(_contexts, *unit);
}

void SkipStunnedUnitSystem::Execute(std::vector<PlayerEntity*>& players) {
    for (PlayerEntity* player : players) {
        // The unit's own Step flag is not raised here, and StepLuckSystem asks for it before it
        // draws.
        player->isCombatStep(false);
        player->isEndCombatStep(true);
    }
}

}  // namespace CoreCombat::Systems
