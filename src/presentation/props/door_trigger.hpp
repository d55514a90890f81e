#pragma once

#include "platform/engine/component.hpp"
#include "platform/ui/scene_event.hpp"

namespace engine {
class Collider;
}

namespace View::Behaviors {

// Opens a door while units pass through its trigger volume: OnEnter when the first unit comes
// in, OnExit when the last one leaves. Only colliders of units count.
class DoorTrigger : public engine::Component {
public:
    DoorTrigger();

    int entriesNum() const { return _entriesNum; }
    void Fields(engine::FieldVisitor& visit) override;

    ui::SceneEvent OnEnter;
    ui::SceneEvent OnExit;

private:
    void Enter(const engine::Collider* other);
    void Exit(const engine::Collider* other);

    int _entriesNum = 0;
};

}  // namespace View::Behaviors
