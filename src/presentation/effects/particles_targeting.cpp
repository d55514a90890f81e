/*
 * Draws a particle system's live particles towards one point by editing them in bulk: each frame
 * they are read into a list, moved there and written back. The system is looked up once on waking,
 * and the list is a member, so its storage can serve again on the next frame.
 */
#include "presentation/effects/particles_targeting.hpp"

#include <algorithm>

#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"

namespace View::Behaviors {

void ParticlesTargeting::Fields(engine::FieldVisitor& visit) {
    visit("Target", Target);
    visit("_attractionCurve", _attractionCurve);
}

void ParticlesTargeting::Awake() {
    _particleSystem = GetComponent<engine::ParticleSystem>();
}

void ParticlesTargeting::Update() {
    if (_particleSystem == nullptr || _particleSystem->particleCount() == 0) {
        return;
    }
    _particleSystem->GetParticles(_particles);
    for (engine::Particle& particle : _particles) {
        // A particle without a lifetime counts as at its end.
        const float progress =
            particle.startLifetime > 0
                ? std::clamp((particle.startLifetime - particle.remainingLifetime) /
                                 particle.startLifetime,
                             0.0f, 1.0f)
                : 1.0f;
        // Clamping keeps a particle from overshooting the target or being pushed away from it.
        // With a start lifetime of 4 and 1 remaining, progress is 0.75; a curve value of 0.5 there
        // moves the particle half of its remaining way.
        const float pull = std::clamp(_attractionCurve.Evaluate(progress), 0.0f, 1.0f);
        particle.position += (Target - particle.position) * pull;
    }
    // The moves were made in the component's own list and reach the system through this call.
    _particleSystem->SetParticles(_particles);
}

}  // namespace View::Behaviors
