/*
 * Delivers an event to wired scene objects and then to code handlers; field visitors see just the
 * wired calls.
 */
#include "presentation/scene_event.hpp"

#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"

namespace View {

void SceneEvent::Call::Fields(engine::FieldVisitor& visit) {
    visit("Target", Target);
    visit("Message", Message);
}

void SceneEvent::Invoke() const {
    // Calls is walked in place, without a copy, so a message receiver must not add or remove calls
    // of this same event.
    for (const Call& call : Calls) {
        if (engine::GameObject* target = call.Target.get()) {
            target->SendMessage(call.Message);
        }
    }
    // A handler may add handlers; those wait for the next invocation.
    const std::vector<std::function<void()>> handlers = _handlers;
    for (const auto& handler : handlers) {
        handler();
    }
}

void SceneEvent::Fields(engine::FieldVisitor& visit) {
    visit("Calls", Calls);
}

}  // namespace View
