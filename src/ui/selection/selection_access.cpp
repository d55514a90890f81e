/*
 * Answers questions about the selection by casting between the selected interface and the entity
 * behind it; nothing is cached, so each answer reflects the context at the time of the call.
 */
#include "ui/selection/selection_access.hpp"

#include "gen/contexts.hpp"
#include "gen/shared/i_destroyed_entity.hpp"
#include "gen/shared/i_selected_entity.hpp"
#include "gen/ui.hpp"
#include "platform/ecs/entity.hpp"

namespace UI {

ecs::Entity* AsEntity(ISelectedEntity* selected) {
    // A null argument gives null, so callers may pass an empty selection.
    return dynamic_cast<ecs::Entity*>(selected);
}

bool IsStanding(ISelectedEntity* selected) {
    const ecs::Entity* entity = AsEntity(selected);
    if (entity == nullptr || !entity->isEnabled()) {
        return false;
    }
    const auto* destroyable = dynamic_cast<const IDestroyedEntity*>(selected);
    // An entity type that has no destroyed flag counts as standing while it is enabled.
    return destroyable == nullptr || !destroyable->isDestroyed();
}

ISelectedEntity* CurrentSelection(Contexts& contexts) {
    return contexts.uI().hasSelection() ? contexts.uI().selection()->Entity : nullptr;
}

void ClearSelection(Contexts& contexts) {
    if (contexts.uI().hasSelection()) {
        contexts.uI().RemoveSelection();
    }
}

}  // namespace UI
