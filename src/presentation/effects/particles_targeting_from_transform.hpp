#pragma once

#include "platform/engine/component.hpp"

namespace engine {
class Transform;
}

namespace View::Behaviors {

class ParticlesTargeting;

// Aims the particle targeting on its object at a transform's world position, once, on its
// first frame.
class ParticlesTargetingFromTransform : public engine::Component {
public:
    void Fields(engine::FieldVisitor& visit) override;

    engine::Transform* _target = nullptr;

protected:
    void Awake() override;
    void Start() override;

private:
    ParticlesTargeting* _targeting = nullptr;
};

}  // namespace View::Behaviors
