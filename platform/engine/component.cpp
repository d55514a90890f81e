/*
 * Reaches a component's name and engine through its object and that object's scene, and keeps its
 * message receivers in one list. Both registration forms fill that list, ReceiveMessage walks it,
 * and Invoke comes back to it later through the engine's delayed calls.
 */
#include "platform/engine/component.hpp"

#include <stdexcept>

#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/scene.hpp"

namespace engine {

std::string Component::name() const {
    return gameObject_->name();
}

Engine& Component::engine() const {
    Engine* running = gameObject_->scene().engine();
    if (running == nullptr) {
        throw std::logic_error(ToString() + " is not in a running scene");
    }
    return *running;
}

void Component::Fields(FieldVisitor&) {}

void Component::Update() {
    updateIsEmpty_ = true;
}

void Component::AddMessageHandler(std::string message, std::function<void()> handler) {
    AddMessageHandler(std::move(message), [run = std::move(handler)](const std::any&) { run(); });
}

void Component::AddMessageHandler(std::string message,
                                  std::function<void(const std::any&)> handler) {
    handlers_.emplace_back(std::move(message), std::move(handler));
}

bool Component::ReceiveMessage(std::string_view message, const std::any& argument) {
    bool received = false;
    // By index, with the size read again on each pass: a receiver that a handler adds for this
    // same message is called in this delivery too.
    for (std::size_t i = 0; i < handlers_.size(); ++i) {
        if (handlers_[i].first != message) {
            continue;
        }
        // A copy: the handler may register more handlers and so move the list.
        const auto handler = handlers_[i].second;
        handler(argument);
        received = true;
    }
    return received;
}

void Component::Invoke(std::string message, float delay) {
    // Passing `this` as owner drops the call once the component is deleted, so the captured
    // pointer is not used after that.
    engine().delayedCalls().After(
        delay, [this, message = std::move(message)] { ReceiveMessage(message); }, this);
}

}  // namespace engine
