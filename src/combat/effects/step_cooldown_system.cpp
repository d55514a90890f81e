/*
 * Counts lasting effects down when a step ends and delays the passing of the step if a poison
 * strikes. The count runs once per batch of players; after a strike their end flag is taken down
 * and they wait in _held. The next run raises the flag again.
 */
#include "combat/effects/step_cooldown_system.hpp"

#include <utility>

#include "combat/actions/battle_action.hpp"
#include "gen/contexts.hpp"
#include "gen/unit.hpp"
#include "gen/unit_effect.hpp"

namespace CoreCombat::Systems {

StepCooldownSystem::StepCooldownSystem(Contexts& contexts)
    : ReactiveSystem(contexts.player().CreateCollector(PlayerMatcher::EndCombatStep())),
      _contexts(contexts) {}

void StepCooldownSystem::Execute() {
    // Held in the previous frame: their strikes have landed, the step may pass now (the step
    // system comes next in this pass and clears the flag before this one sees it again).
    std::vector<Common::LiveEntity<PlayerEntity>> due = std::move(_held);
    // A moved-from vector has no promised content, so it is emptied before new players are added.
    _held.clear();
    // Runs before the flags are raised again below; the other way round, the held players could be
    // collected at once and the same step counted twice.
    ReactiveSystem::Execute();
    for (const Common::LiveEntity<PlayerEntity>& held : due) {
        PlayerEntity* player = held.Get();
        // The player may be gone or the battle over by now; its held step end is then dropped.
        if (player != nullptr && BattleAction::InRunningBattle(_contexts, *player)) {
            player->isEndCombatStep(true);
        }
    }
}

bool StepCooldownSystem::Filter(PlayerEntity* player) {
    return player->isEndCombatStep() && BattleAction::InRunningBattle(_contexts, *player);
}

void StepCooldownSystem::Execute(std::vector<PlayerEntity*>& players) {
    // Without a strike the end flag stays up, and the step can pass in this same pass.
    if (!CountDown()) {
        return;
    }
    for (PlayerEntity* player : players) {
        player->isEndCombatStep(false);
        _held.emplace_back(player);
    }
}

bool StepCooldownSystem::CountDown() {
    static const ecs::Matcher lasting = UnitEffectMatcher::StepCooldown();
    // A copy of the group's list, so removing StepCooldown below does not disturb the loops.
    const std::vector<UnitEffectEntity*> effects =
        _contexts.unitEffect().GetGroup(lasting).GetEntities();
    for (UnitEffectEntity* effect : effects) {
        const std::int32_t remains = effect->stepCooldown()->Remains - 1;
        // Remains 2 becomes 1 and the effect stays; Remains 1 becomes 0 and the component is
        // removed.
        if (remains <= 0) {
            effect->RemoveStepCooldown();
        } else {
            effect->ReplaceStepCooldown(remains);
        }
        effect->isProcessEffect(true);
    }
    bool struck = false;
    // Runs after the whole count, so a poison that had Remains 1 does not strike here, while one
    // that had 2 does.
    for (UnitEffectEntity* effect : effects) {
        if (!effect->isPoison() || !effect->hasStepCooldown() || !effect->hasTarget()) {
            continue;
        }
        UnitEntity* target = effect->target()->Value;
        if (target == nullptr || !target->isEnabled() || target->isDied()) {
            continue;
        }
        // CastDamage is the value before resistance; an effect that ResistUnitSystem did not
        // reduce may have only TakeDamage.
        const float cast = effect->hasCastDamage()   ? effect->castDamage()->Value
                           : effect->hasTakeDamage() ? effect->takeDamage()->Value
                                                     : 0.0F;
        // The strike gets no StepCooldown, so the cleanup takes it as a spent hit and the next
        // count passes it over.
        UnitEffectEntity& strike = *_contexts.unitEffect().CreateEntity();
        if (effect->hasCauser()) {
            strike.AddCauser(effect->causer()->Value);
        }
        strike.AddTarget(target);
        strike.AddTakeDamage(cast);
        struck = true;
    }
    return struck;
}

}  // namespace CoreCombat::Systems
