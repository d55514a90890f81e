/*
 * Turns a unit's new step target into a timed attack: four waits of equal length, with the hit
 * created after the second and the step ended after the fourth. The StepTarget component ties the
 * stages together, since it starts the attack, names the victim and, by still being there, lets
 * each callback go ahead. Damage is not applied here; it leaves as a unit effect that carries
 * causer, target and amount.
 */
#include "combat/actions/process_attack_target_system.hpp"

#include "combat/actions/action_sequence.hpp"
#include "combat/battle/step_sequence.hpp"
#include "gen/contexts.hpp"
#include "gen/unit_effect.hpp"

namespace CoreCombat::Systems {

ProcessAttackTargetSystem::ProcessAttackTargetSystem(Contexts& contexts,
                                                     tween::TweenManager& tweens)
    : ReactiveSystem(contexts.unit().CreateCollector(UnitMatcher::StepTarget())),
      _contexts(contexts),
      _tweens(tweens) {}

// A target alone starts nothing: the unit must also be marked as acting in the current step.
bool ProcessAttackTargetSystem::Filter(UnitEntity* unit) {
    return unit->isStep() && unit->hasStepTarget();
}

void ProcessAttackTargetSystem::Execute(std::vector<UnitEntity*>& units) {
    Contexts* contexts = &_contexts;
    for (UnitEntity* unit : units) {
        // A battle that ends takes the target away: the attack then hits nobody, and its late
        // end is no step's end.
        ActionSequence(*contexts, _tweens, *unit)
            .Wait(StepSequence::Step)
            .Wait(StepSequence::Step)
            .Then([contexts](UnitEntity& attacker) {
                if (!attacker.hasStepTarget()) {
                    return;
                }
                UnitEffectEntity& hit = *contexts->unitEffect().CreateEntity();
                hit.AddCauser(&attacker);
                hit.AddTarget(attacker.stepTarget()->Target);
                // An attacker without Damage still produces an effect, with the amount 0.
                hit.AddTakeDamage(attacker.hasDamage() ? attacker.damage()->Value : 0.0F);
            })
            .Wait(StepSequence::Step)
            .Wait(StepSequence::Step)
            .Then([contexts](UnitEntity& attacker) {
                if (!attacker.hasStepTarget()) {
                    return;
                }
                // The target goes before the step is ended, so the attacker carries none into the
                // next step.
                attacker.RemoveStepTarget();
                StepSequence::EndCombatStep(*contexts);
            });
    }
}

}  // namespace CoreCombat::Systems
