#pragma once

class Contexts;
class ISelectedEntity;

namespace ecs {
class Entity;
}

namespace UI {

// The selected entity as an entity of its context, or nullptr.
ecs::Entity* AsEntity(ISelectedEntity* selected);
// Whether the entity still stands: enabled and not flagged for destruction. A selection that
// points at a gone entity (after a load, say) must not be acted on.
bool IsStanding(ISelectedEntity* selected);
// The UI selection's entity, or nullptr when there is none.
ISelectedEntity* CurrentSelection(Contexts& contexts);
// Removes the UI selection when there is one.
void ClearSelection(Contexts& contexts);

}  // namespace UI
