/*
 * Copies a transform's position into the targeting component on the same object, once at start, so
 * later moves of the transform do not change the aim.
 */
#include "presentation/effects/particles_targeting_from_transform.hpp"

#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "presentation/effects/particles_targeting.hpp"

namespace View::Behaviors {

void ParticlesTargetingFromTransform::Fields(engine::FieldVisitor& visit) {
    visit("_target", _target);
}

void ParticlesTargetingFromTransform::Awake() {
    _targeting = GetComponent<ParticlesTargeting>();
}

void ParticlesTargetingFromTransform::Start() {
    // With no transform set, or no targeting component found on waking, the target point keeps the
    // value it had.
    if (_target != nullptr && _targeting != nullptr) {
        _targeting->Target = _target->position();
    }
}

}  // namespace View::Behaviors
