/*
 * Turns collider messages into two door events by counting the units inside the trigger volume, so
 * overlapping visits open and close the door once.
 */
#include "presentation/props/door_trigger.hpp"

#include <algorithm>
#include <any>

#include "platform/engine/collider.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "tavern/tasks/base/unit.hpp"

namespace View::Behaviors {

namespace {

const engine::Collider* OtherCollider(const std::any& argument) {
    // The pointer form of any_cast gives nullptr on a type mismatch instead of throwing, so a
    // message with another argument is ignored.
    if (const auto* collider = std::any_cast<engine::Collider*>(&argument)) {
        return *collider;
    }
    return nullptr;
}

bool IsUnit(const engine::Collider* collider) {
    return collider != nullptr &&
           collider->gameObject().GetComponent<Core::Behaviors::Unit>() != nullptr;
}

}  // namespace

DoorTrigger::DoorTrigger() {
    AddMessageHandler("OnTriggerEnter",
                      [this](const std::any& argument) { Enter(OtherCollider(argument)); });
    AddMessageHandler("OnTriggerExit",
                      [this](const std::any& argument) { Exit(OtherCollider(argument)); });
}

void DoorTrigger::Fields(engine::FieldVisitor& visit) {
    visit("OnEnter", OnEnter);
    visit("OnExit", OnExit);
}

void DoorTrigger::Enter(const engine::Collider* other) {
    if (!IsUnit(other)) {
        return;
    }
    // The event precedes the increment, so its handlers still read entriesNum() as 0.
    if (_entriesNum == 0) {
        OnEnter.Invoke();
    }
    ++_entriesNum;
}

void DoorTrigger::Exit(const engine::Collider* other) {
    if (!IsUnit(other)) {
        return;
    }
    const int before = _entriesNum;
    _entriesNum = std::max(0, _entriesNum - 1);
    // With two units inside, the first exit leaves 1 and stays silent; the second finds before at
    // 1 and raises OnExit.
    if (before <= 1) {
        OnExit.Invoke();
    }
}

}  // namespace View::Behaviors
