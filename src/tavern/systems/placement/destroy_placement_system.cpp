#include "tavern/systems/placement/destroy_placement_system.hpp"

#include "frame/entity_link.hpp"
#include "platform/engine/scene.hpp"

namespace Core::Systems::Placement {

DestroyPlacementSystem::DestroyPlacementSystem(Contexts& contexts)
    : GroupCleanupSystem(contexts.placement().GetGroup(PlacementMatcher::Destroyed())) {}

void DestroyPlacementSystem::Clean(PlacementEntity& placement) {
    if (placement.hasGameObject() && placement.gameObject()->Target != nullptr) {
        engine::GameObject& object = *placement.gameObject()->Target;
        // A template's scene never runs, and a destroy there would delete the template.
        if (object.scene().isRunning()) {
            Unlink(object);
            engine::Destroy(object);
        }
    }
    placement.Destroy();
}

}  // namespace Core::Systems::Placement
