#pragma once

#include <glm/vec3.hpp>

namespace di {
class Container;
}

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace UI::Effects {

// A copy of a particle template at `position`, unrotated, under `parent` (injected when a
// container is given), destroyed after its particle system's duration and pulled towards
// `target` when it has ParticlesTargeting.
engine::GameObject& SpawnParticles(const engine::GameObject& original, engine::Transform& parent,
                                   glm::vec3 position, glm::vec3 target,
                                   di::Container* container = nullptr);

}  // namespace UI::Effects
