/*
 * Reacts to units that have a step, a step target and a battle view, and turns each into one tween
 * sequence on the view. Home and target spots come from BattleSpots by CombatIndex; every tween
 * and callback is placed at a fixed time on the sequence, so they may overlap. The move sound goes
 * to the UI audio source separately.
 */
#include "presentation/battle/animate_combat_system.hpp"

#include "platform/engine/animator.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/rotation.hpp"
#include "platform/engine/transform.hpp"
#include "platform/tween/transform_tweens.hpp"
#include "platform/tween/tween_manager.hpp"
#include "presentation/audio/scriptable_audio.hpp"
#include "presentation/audio/ui_audio_source.hpp"
#include "presentation/unit_view.hpp"

namespace View::Systems {

void AnimateCombatSystem::Construct(Contexts& contexts, tween::TweenManager& tweens) {
    _contexts = &contexts;
    _tweens = &tweens;
    InitContext(contexts.unit());
}

void AnimateCombatSystem::Fields(engine::FieldVisitor& visit) {
    visit("_stopDistance", _stopDistance);
    spots.Fields(visit);
    visit("_moveCurve", _moveCurve);
    visit("_animDelay", _animDelay);
    visit("_attackStateName", _attackStateName);
    visit("_moveSFX", _moveSFX);
}

std::unique_ptr<ecs::ICollector> AnimateCombatSystem::GetTrigger(
    ecs::Context<UnitEntity>& context) {
    return context.CreateCollector(UnitMatcher::AllOf(
        {UnitMatcher::Step(), UnitMatcher::StepTarget(), UnitMatcher::BattleView()}));
}

bool AnimateCombatSystem::Filter(UnitEntity* entity) {
    // Checks again at execution, because a collected unit may have lost one of these components
    // since; Animate reads the view and target without asking.
    return entity->isStep() && entity->hasStepTarget() && entity->hasBattleView();
}

void AnimateCombatSystem::Execute(std::vector<UnitEntity*>& entities) {
    for (UnitEntity* attacker : entities) {
        Animate(*attacker);
    }
}

void AnimateCombatSystem::Animate(UnitEntity& attacker) {
    UnitView* view = attacker.battleView()->Target;
    const UnitEntity* target = attacker.stepTarget()->Target;
    // The step target is a stored pointer, so it may name an entity no longer enabled; without a
    // CombatIndex there is no spot to run to.
    if (view == nullptr || target == nullptr || !target->isEnabled() || !target->hasCombatIndex()) {
        return;
    }
    const engine::Transform* home = spots.Home(attacker);
    // The side is the opposite of the attacker's, not read from the target.
    const engine::Transform* aim = spots.At(!attacker.isEnemy(), target->combatIndex()->Value);
    if (home == nullptr || aim == nullptr) {
        return;
    }
    const glm::vec3 homePosition = home->position();
    const glm::quat homeFacing = engine::LookRotation(home->forward());
    // Stops in front of the spot along its forward: a spot at z 5 facing negative z, with
    // _stopDistance 1, gives z 4.
    const glm::vec3 stopPosition = aim->position() + aim->forward() * _stopDistance;
    const glm::quat aimFacing = engine::LookRotation(aim->position() - homePosition);
    engine::Transform& moved = view->transform();
    engine::Animator* animator = view->Animator();
    // The curve is captured by value, so the easing does not depend on this system's field later.
    const tween::EaseCurve ease = [curve = _moveCurve](float t) { return curve.Evaluate(t); };
    auto setSpeed = [animator] {
        if (animator != nullptr) {
            animator->SetFloat(UnitView::SpeedParameter, 0);
        }
    };

    // One timeline bound to the view's object: when the view is destroyed mid-attack, nothing
    // of it runs any more.
    auto motion = _tweens->CreateSequence();
    motion->Insert(0, *tween::Rotate(*_tweens, moved, aimFacing, _animDelay));
    // The attack state starts when the first turn ends, which is during the run up if _animDelay
    // is below 0.4.
    motion->InsertCallback(_animDelay, [animator, state = _attackStateName] {
        if (animator != nullptr) {
            animator->CrossFade(state, AttackTransition, 0, 0);
        }
    });
    auto runUp = tween::Move(*_tweens, moved, stopPosition, RunDuration);
    runUp->SetEase(ease);
    motion->Insert(0, *runUp);
    motion->InsertCallback(RunDuration, setSpeed);
    auto runBack = tween::Move(*_tweens, moved, homePosition, RunDuration);
    runBack->SetEase(ease);
    // The run back starts at 0.4 + 0.8 = 1.2 seconds and ends at 1.6; the turn to homeFacing
    // follows and ends at 1.6 + _animDelay.
    const float back = RunDuration + StandDuration;
    motion->Insert(back, *runBack);
    motion->InsertCallback(back + RunDuration, setSpeed);
    motion->Insert(back + RunDuration, *tween::Rotate(*_tweens, moved, homeFacing, _animDelay));
    motion->SetTarget(view->gameObject());

    // Not part of the sequence: it starts at once, and an attack skipped above makes no sound.
    Audio::PlayOnUIAudioSource(*_contexts, _moveSFX);
}

}  // namespace View::Systems
