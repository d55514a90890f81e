#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "frame/postprocess_queue.hpp"
#include "platform/ecs/event.hpp"
#include "platform/ecs/group.hpp"

namespace Common {

// What the update and remove observers share: the observed group, the handlers and the
// queueing of one post-process callback per group event. The handlers live in a list that
// the queued callbacks share, so a callback calls the handlers the observer holds when it
// runs, even after the observer was disposed or deleted. A handler subscribed with its
// owner's lifetime is skipped once the owner is gone.
template <class TEntity>
class GroupObserver {
public:
    using EntityHandler = std::function<void(TEntity*)>;

    GroupObserver(const GroupObserver&) = delete;
    GroupObserver& operator=(const GroupObserver&) = delete;
    virtual ~GroupObserver() = default;

    // Unsubscribes from the group events the observer listens to; the handlers stay.
    void Cleanup() {
        for (ecs::Subscription& subscription : _subscriptions) {
            subscription.Unsubscribe();
        }
        _subscriptions.clear();
    }
    void Dispose() { Cleanup(); }

    ecs::Group<TEntity>& observedGroup() const { return *_observedGroup; }
    std::size_t handlerCount() const { return OnAction->size(); }

protected:
    struct Handler {
        EntityHandler call;
        bool owned = false;
        std::weak_ptr<const void> owner;
    };
    using Handlers = std::vector<Handler>;

    explicit GroupObserver(ecs::Group<TEntity>& observedGroup)
        : OnAction(std::make_shared<Handlers>()), _observedGroup(&observedGroup) {}

    void AddHandler(EntityHandler handler, bool owned, std::weak_ptr<const void> owner) {
        OnAction->push_back(Handler{std::move(handler), owned, std::move(owner)});
    }

    static void CallHandlers(const Handlers& handlers, TEntity* entity) {
        // A handler may subscribe others; they wait for the next event.
        const Handlers snapshot = handlers;
        for (const Handler& handler : snapshot) {
            if (handler.owned && handler.owner.expired()) {
                continue;
            }
            handler.call(entity);
        }
    }

    void Queue(TEntity* entity) {
        auto held = std::make_shared<RetainedEntity>(*entity, _observedGroup->contextToken());
        QueuePostprocessCallback([handlers = std::shared_ptr<const Handlers>(OnAction),
                                  held = std::move(held),
                                  entity] { CallHandlers(*handlers, entity); });
    }

    void Listen(ecs::Subscription subscription) {
        _subscriptions.push_back(std::move(subscription));
    }

    std::shared_ptr<Handlers> OnAction;

private:
    ecs::Group<TEntity>* _observedGroup;
    std::vector<ecs::Subscription> _subscriptions;
};

}  // namespace Common
