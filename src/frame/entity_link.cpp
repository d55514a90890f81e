#include "frame/entity_link.hpp"

#include <stdexcept>
#include <string>

#include "platform/ecs/entity.hpp"
#include "platform/engine/game_object.hpp"

namespace Core {

void EntityLink::Link(ecs::Entity& entity) {
    if (_entity != nullptr) {
        throw std::logic_error("EntityLink of " + gameObject().name() + " is already linked to " +
                               _entity->ToString() + "!");
    }
    entity.Retain(this);
    _entity = &entity;
}

void EntityLink::Unlink() {
    if (_entity == nullptr) {
        throw std::logic_error("EntityLink of " + gameObject().name() + " is not linked!");
    }
    _entity->Release(this);
    _entity = nullptr;
}

void EntityLink::OnDestroy() {
    if (_entity != nullptr) {
        Unlink();
    }
}

// An object has one link, added once the rest of it is built: it is looked for from the end.
EntityLink& Link(engine::GameObject& object, ecs::Entity& entity) {
    auto* link = object.GetLastComponent<EntityLink>();
    if (link == nullptr) {
        link = &object.AddComponent<EntityLink>();
    }
    link->Link(entity);
    return *link;
}

void Unlink(engine::GameObject& object) {
    if (auto* link = object.GetLastComponent<EntityLink>();
        link != nullptr && link->entity() != nullptr) {
        link->Unlink();
    }
}

EntityLink* GetEntityLink(const engine::GameObject& object) {
    return object.GetLastComponent<EntityLink>();
}

ecs::Entity* GetLinkedEntity(const engine::GameObject& object) {
    const EntityLink* link = GetEntityLink(object);
    return link != nullptr ? link->entity() : nullptr;
}

}  // namespace Core
