#pragma once

namespace ecs {
class Entity;
}

namespace Core::Behaviors {

// A scene component that must learn which entity its object belongs to. Setup is called once,
// after the object was made from its template, injected and linked; the component registers
// its listeners on the entity there.
class IEntityGameObjectListener {
public:
    virtual ~IEntityGameObjectListener() = default;
    virtual void Setup(ecs::Entity& entity) = 0;
};

}  // namespace Core::Behaviors
