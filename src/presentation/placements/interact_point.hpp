#pragma once

#include "platform/engine/component.hpp"

class UnitActionAnim;

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace View::Behaviors {

// A seat's interaction point: where a guest sits and what it plays there, where a served item
// is shown, where a worker stands to serve. Plain data that the tavern's tasks read.
class InteractPoint : public engine::Component {
public:
    void Fields(engine::FieldVisitor& visit) override;

    engine::Transform* InteractTarget = nullptr;
    engine::Animator* Anim = nullptr;
    engine::Transform* EatPoint = nullptr;
    engine::Transform* ServeTarget = nullptr;
    const UnitActionAnim* EntryAction = nullptr;
    const UnitActionAnim* IdleAction = nullptr;
    const UnitActionAnim* ExitAction = nullptr;
};

}  // namespace View::Behaviors
