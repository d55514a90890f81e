#pragma once

namespace ecs {
class Entity;
}

namespace Common::Interfaces {

// An entity definition: stamps a new entity's starting components. Given an entity of another
// context than its own it fails with std::bad_cast before it adds anything.
class IScriptableEntity {
public:
    virtual ~IScriptableEntity() = default;
    virtual void Setup(ecs::Entity& entity) const = 0;
};

}  // namespace Common::Interfaces
