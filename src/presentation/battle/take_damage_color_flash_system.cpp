/*
 * Turns damage effects into visible and audible feedback on the unit that was hit. The collector
 * picks up UnitEffect entities with both a Target and TakeDamage, and Execute passes the target of
 * each to Flash. Flash starts one colour fade per material, asks the effects pool for a particle
 * copy and plays the sound. Execute and Flash follow the pointers from effect to view unchecked,
 * relying on Filter having tested each of them.
 */
#include "presentation/battle/take_damage_color_flash_system.hpp"

#include "gen/unit.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/material.hpp"
#include "platform/engine/particle_system.hpp"
#include "platform/engine/transform.hpp"
#include "platform/tween/tween_manager.hpp"
#include "presentation/audio/scriptable_audio.hpp"
#include "presentation/audio/ui_audio_source.hpp"
#include "presentation/effects/effects_pool.hpp"
#include "presentation/unit_view.hpp"

namespace View::Systems {

void TakeDamageColorFlashSystem::Construct(Contexts& contexts, tween::TweenManager& tweens) {
    _contexts = &contexts;
    _tweens = &tweens;
    InitContext(contexts.unitEffect());
}

void TakeDamageColorFlashSystem::Fields(engine::FieldVisitor& visit) {
    visit("_flashDuration", _flashDuration);
    visit("_flashColor", _flashColor);
    visit("_effect", _effect);
    visit("_hitSFX", _hitSFX);
}

std::unique_ptr<ecs::ICollector> TakeDamageColorFlashSystem::GetTrigger(
    ecs::Context<UnitEffectEntity>& context) {
    return context.CreateCollector(
        UnitEffectMatcher::AllOf({UnitEffectMatcher::Target(), UnitEffectMatcher::TakeDamage()}));
}

bool TakeDamageColorFlashSystem::Filter(UnitEffectEntity* entity) {
    if (!entity->hasTarget() || !entity->hasTakeDamage()) {
        return false;
    }
    const UnitEntity* target = entity->target()->Value;
    // The target may have left its context since the effect was made, so it must be enabled before
    // its components are read.
    return target != nullptr && target->isEnabled() && target->hasBattleView() &&
           target->battleView()->Target != nullptr;
}

// Works per effect, not per unit: two hits on one unit in the same batch run Flash twice.
void TakeDamageColorFlashSystem::Execute(std::vector<UnitEffectEntity*>& entities) {
    for (UnitEffectEntity* effect : entities) {
        Flash(*effect->target()->Value);
    }
}

void TakeDamageColorFlashSystem::Flash(UnitEntity& target) {
    UnitView& view = *target.battleView()->Target;
    for (const std::shared_ptr<engine::Material>& material : view.Materials()) {
        // Set before the tween is created, so that its getter starts from the flash colour. With
        // the default white the fade runs from (1, 1, 1, 1) to (0, 0, 0, 1), and alpha stays at 1.
        material->SetColor(EmitProperty, _flashColor);
        // The tween keeps its material; bound to the view, it stops when the view goes.
        _tweens
            ->To<glm::vec4>(
                [material] { return material->GetColor(EmitProperty); },
                [material](const glm::vec4& color) { material->SetColor(EmitProperty, color); },
                NoEmit, _flashDuration)
            ->SetTarget(view.gameObject());
    }
    // Without a pool or an effect template the hit still has its colour and sound.
    if (auto* pool = Behaviors::EffectsPool::Instance(engine());
        pool != nullptr && _effect != nullptr) {
        // The template's own position serves as an offset in world axes: a view at (2, 0, 5) and a
        // template at (0, 1, 0) put the effect at (2, 1, 5). The view's rotation plays no part.
        const engine::Transform& shape = _effect->transform();
        // The returned copy is not kept here, so the last argument, autoReturn, is what brings it
        // back to the pool.
        pool->GetParticle(*_effect, view.transform().position() + shape.position(),
                          shape.rotation(), true);
    }
    Audio::PlayOnUIAudioSource(*_contexts, _hitSFX);
}

}  // namespace View::Systems
