#pragma once

#include "platform/engine/component.hpp"

namespace ecs {
class Entity;
}

namespace engine {
class GameObject;
}

namespace Core {

// Ties a scene object to the entity it shows, so code holding the object finds its entity (the
// entity reaches the object through its GameObject component). The link retains the entity, so
// the context does not hand the entity object out again while the link stands; destroying the
// object lets the entity go. Nothing is released when the engine itself goes, since the
// contexts may be gone by then.
class EntityLink : public engine::Component {
public:
    // Nullptr while not linked.
    ecs::Entity* entity() const { return _entity; }

    // Raises std::logic_error when already linked.
    void Link(ecs::Entity& entity);
    // Raises std::logic_error when not linked.
    void Unlink();

protected:
    void OnDestroy() override;

private:
    ecs::Entity* _entity = nullptr;
};

// Links the object to the entity, adding an EntityLink when the object has none.
EntityLink& Link(engine::GameObject& object, ecs::Entity& entity);
// Unlinks the object when it carries a standing link; otherwise does nothing.
void Unlink(engine::GameObject& object);
// The object's link, or nullptr.
EntityLink* GetEntityLink(const engine::GameObject& object);
// The entity linked to the object, or nullptr.
ecs::Entity* GetLinkedEntity(const engine::GameObject& object);

}  // namespace Core
