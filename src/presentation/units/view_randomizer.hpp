#pragma once

#include <vector>

#include "platform/engine/component.hpp"
#include "tavern/systems/i_entity_game_object_listener.hpp"

namespace engine {
class GameObject;
class Material;
class Renderer;
}  // namespace engine

namespace View::Behaviors {

// Varies a unit's look from the unit's own generator: one material per preset, then each
// activation group on or off, so that units of one seed look alike.
class ViewRandomizer : public engine::Component, public Core::Behaviors::IEntityGameObjectListener {
public:
    struct MaterialPreset {
        engine::Renderer* Target = nullptr;
        std::vector<engine::Material*> Materials;
        void Fields(engine::FieldVisitor& visit);
    };
    struct ActivationPreset {
        std::vector<engine::GameObject*> Group;
        void Fields(engine::FieldVisitor& visit);
    };

    // Does nothing for an entity that is not a unit or has no generator.
    void Setup(ecs::Entity& entity) override;
    void Fields(engine::FieldVisitor& visit) override;

    std::vector<MaterialPreset> _materialPresets;
    std::vector<ActivationPreset> _activationPresets;
};

}  // namespace View::Behaviors
