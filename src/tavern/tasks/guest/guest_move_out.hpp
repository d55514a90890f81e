#pragma once

#include "platform/di/deps.hpp"
#include "tavern/tasks/base/unit_movement_action.hpp"

namespace engine {
class Transform;
}

namespace Core::Tasks {

// Walks the guest to the scene's exit point ("OutPoint").
class GuestMoveOut : public UnitMovementAction {
public:
    using ConstructDeps = di::Deps<di::Named<engine::Transform, "OutPoint">>;
    void Construct(engine::Transform& outPoint) { _outTransform = &outPoint; }

protected:
    void OnExecute() override;

private:
    engine::Transform* _outTransform = nullptr;
};

}  // namespace Core::Tasks
