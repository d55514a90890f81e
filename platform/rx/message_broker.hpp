#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "platform/rx/disposable.hpp"

namespace rx {

/// Type-keyed publish/subscribe. A message reaches, synchronously and in subscription order,
/// only the receivers registered for exactly the type it was published under: never those
/// of its base classes or interfaces.
///
/// Delivery walks a snapshot of the receivers, so a handler may subscribe or dispose any
/// subscription (its own included) while a message is delivered: a receiver disposed during
/// delivery gets nothing more, one added during delivery waits for the next message.
/// A subscription may outlive the broker; disposing it then does nothing.
class MessageBroker {
public:
    MessageBroker();
    ~MessageBroker();
    MessageBroker(const MessageBroker&) = delete;
    MessageBroker& operator=(const MessageBroker&) = delete;

    template <class T>
    void Publish(const T& message) {
        PublishErased(typeid(T), &message);
    }

    /// Calls `handler(const T&)` for every T published until the result is disposed.
    template <class T, class Handler>
    [[nodiscard]] Disposable Receive(Handler&& handler) {
        return ReceiveErased(
            typeid(T), [handler = std::forward<Handler>(handler)](const void* message) mutable {
                handler(*static_cast<const T*>(message));
            });
    }

private:
    struct State;
    using ErasedHandler = std::function<void(const void*)>;

    void PublishErased(std::type_index type, const void* message);
    Disposable ReceiveErased(std::type_index type, ErasedHandler handler);

    std::shared_ptr<State> state_;
};

}  // namespace rx
