#pragma once

#include "frame/mono_reactive_system.hpp"
#include "gen/contexts.hpp"
#include "gen/unit.hpp"
#include "platform/di/deps.hpp"

namespace engine {
class GameObject;
}

namespace View::Systems {

// Base of the scene-hosted systems that show and take away the trays of orders: reactive
// over the Unit context.
class OrderItemSystem : public Core::MonoReactiveSystem<UnitEntity> {
public:
    using ConstructDeps = di::Deps<Contexts>;
    void Construct(Contexts& contexts) { InitContext(contexts.unit()); }
    using MonoReactiveSystem::Execute;
};

// An order-item system that shows trays: the tray template is an editor field; its first child
// is the slot that holds the item's model.
class ShowOrderItemSystem : public OrderItemSystem {
public:
    void Fields(engine::FieldVisitor& visit) override;

    engine::GameObject* _trayPrefab = nullptr;
};

}  // namespace View::Systems
