/*
 * Makes a short-lived copy of a particle template, places it, wakes it, schedules its destruction
 * and aims it.
 */
#include "ui/effects/particle_copies.hpp"

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/game_object.hpp"
#include "platform/engine/particle_system.hpp"
#include "platform/engine/scene.hpp"
#include "presentation/effects/particles_targeting.hpp"
#include "ui/effects/popup_content.hpp"
#include "ui/elements/element_instantiation.hpp"

namespace UI::Effects {

engine::GameObject& SpawnParticles(const engine::GameObject& original, engine::Transform& parent,
                                   glm::vec3 position, glm::vec3 target, di::Container* container) {
    engine::GameObject& copy = container != nullptr
                                   ? InstantiateElement(*container, original, parent)
                                   : engine::Instantiate(original, parent);
    copy.transform().SetPosition(position);
    // The quaternion takes w first, so this is the identity rotation; it replaces the one the copy
    // got from its template or parent.
    copy.transform().SetRotation(glm::quat(1, 0, 0, 0));
    if (!copy.activeSelf()) {
        copy.SetActive(true);
    }
    const auto* particles = copy.GetComponent<engine::ParticleSystem>();
    // The duration is read from the copy's own object, not from its children; without a particle
    // system there the delay is 0 seconds, so a template needs one on its root to stay visible.
    DestroyAfter(copy, particles != nullptr ? particles->duration : 0.0F);
    if (auto* targeting = copy.GetComponent<View::Behaviors::ParticlesTargeting>()) {
        targeting->Target = target;
    }
    return copy;
}

}  // namespace UI::Effects
