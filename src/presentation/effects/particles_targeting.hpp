#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/animation_curve.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/particle_system.hpp"

namespace View::Behaviors {

// Pulls the live particles of the system on its object towards Target: every frame each
// particle moves the share of the way that the attraction curve gives at its age (0 at birth,
// 1 at the end of its life), so a share near 1 snaps it onto the target.
class ParticlesTargeting : public engine::Component {
public:
    glm::vec3 Target{0, 0, 0};

    void Fields(engine::FieldVisitor& visit) override;

    engine::AnimationCurve _attractionCurve;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::ParticleSystem* _particleSystem = nullptr;
    std::vector<engine::Particle> _particles;
};

}  // namespace View::Behaviors
