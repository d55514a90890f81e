/*
 * Keeps a list of receivers per message type and calls them with the type-erased message. The
 * broker owns the state, while a subscription's Disposable holds only weak references to it and to
 * its receiver, so a forgotten subscription keeps neither alive.
 */
#include "platform/rx/message_broker.hpp"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace rx {

namespace {

struct Receiver {
    std::function<void(const void*)> handler;
    bool disposed = false;
};

}  // namespace

struct MessageBroker::State {
    std::unordered_map<std::type_index, std::vector<std::shared_ptr<Receiver>>> receivers;
};

MessageBroker::MessageBroker() : state_(std::make_shared<State>()) {}

MessageBroker::~MessageBroker() = default;

void MessageBroker::PublishErased(std::type_index type, const void* message) {
    auto it = state_->receivers.find(type);
    if (it == state_->receivers.end()) {
        return;
    }
    // Copying the pointers keeps each receiver alive and the loop valid when a handler changes the
    // list.
    const std::vector<std::shared_ptr<Receiver>> snapshot = it->second;
    for (const std::shared_ptr<Receiver>& receiver : snapshot) {
        if (!receiver->disposed) {
            receiver->handler(message);
        }
    }
}

Disposable MessageBroker::ReceiveErased(std::type_index type, ErasedHandler handler) {
    auto receiver = std::make_shared<Receiver>(Receiver{std::move(handler), false});
    state_->receivers[type].push_back(receiver);
    return Disposable([weakState = std::weak_ptr<State>(state_), type,
                       weakReceiver = std::weak_ptr<Receiver>(receiver)] {
        std::shared_ptr<Receiver> disposed = weakReceiver.lock();
        if (!disposed) {
            return;
        }
        // Marked before removal because a delivery under way may still hold this receiver in its
        // snapshot, where erasing from the list has no effect.
        disposed->disposed = true;
        if (std::shared_ptr<State> state = weakState.lock()) {
            auto& list = state->receivers[type];
            list.erase(std::remove(list.begin(), list.end(), disposed), list.end());
        }
    });
}

}  // namespace rx
