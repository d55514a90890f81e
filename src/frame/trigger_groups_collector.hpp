#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frame/group_events_check.hpp"
#include "platform/ecs/collector.hpp"
#include "platform/ecs/event.hpp"
#include "platform/ecs/group.hpp"
#include "platform/ecs/ordered_set.hpp"

namespace Core {

// What the linked-group collectors share: trigger groups with one group event each, the
// collection (each entity retained once by the collector), the subscriptions, and the text
// form "Collector(Group(...), Group(...))", built once.
template <class TEntity>
class TriggerGroupsCollector : public ecs::ICollector {
public:
    using GroupHandler = std::function<void(ecs::Group<TEntity>&, TEntity*, int, ecs::IComponent*)>;

    TriggerGroupsCollector(const TriggerGroupsCollector&) = delete;
    TriggerGroupsCollector& operator=(const TriggerGroupsCollector&) = delete;

    const ecs::CollectedSet& collectedEntities() const override { return _collectedEntities; }

    void Deactivate() override {
        Unsubscribe();
        ClearCollectedEntities();
    }

    void ClearCollectedEntities() override {
        // Once the context is gone its entities are too; there is nothing left to release.
        if (!_contextToken.expired()) {
            for (ecs::Entity* entity : _collectedEntities) {
                entity->Release(this);
            }
        }
        _collectedEntities.clear();
    }

    std::string ToString() const override {
        if (_toStringCache.empty()) {
            std::string text = "Collector(";
            for (std::size_t i = 0; i < _groups.size(); ++i) {
                text += (i > 0 ? ", " : "") + _groups[i]->ToString();
            }
            _toStringCache = text + ")";
        }
        return _toStringCache;
    }

protected:
    // Raises ecs::CollectorException when the two lists differ in length.
    TriggerGroupsCollector(std::vector<ecs::Group<TEntity>*> groups,
                           std::vector<ecs::GroupEvent> groupEvents)
        : _groups(std::move(groups)), _groupEvents(std::move(groupEvents)) {
        CheckGroupEventsCount(_groups.size(), _groupEvents.size());
        if (!_groups.empty()) {
            _contextToken = _groups.front()->contextToken();
        }
    }

    // Drops every subscription, then subscribes `handler` to each trigger group by its event,
    // so activating twice never subscribes twice.
    void SubscribeTriggers(const GroupHandler& handler) {
        Unsubscribe();
        for (std::size_t i = 0; i < _groups.size(); ++i) {
            const ecs::GroupEvent groupEvent = _groupEvents[i];
            if (groupEvent != ecs::GroupEvent::Removed) {
                Listen(_groups[i]->OnEntityAdded.Subscribe(handler));
            }
            if (groupEvent != ecs::GroupEvent::Added) {
                Listen(_groups[i]->OnEntityRemoved.Subscribe(handler));
            }
        }
    }

    void Listen(ecs::Subscription subscription) {
        _subscriptions.push_back(std::move(subscription));
    }

    void Unsubscribe() {
        for (ecs::Subscription& subscription : _subscriptions) {
            subscription.Unsubscribe();
        }
        _subscriptions.clear();
    }

    // The collector retains exactly what it holds, so the entity's owners say whether it is
    // collected already.
    void Collect(TEntity* entity) {
        if (!entity->IsRetainedBy(this)) {
            _collectedEntities.append_new(entity);
            entity->Retain(this);
            NoteCollected();
        }
    }

    void Drop(TEntity* entity) {
        if (_collectedEntities.erase(entity)) {
            entity->Release(this);
        }
    }

private:
    ecs::CollectedSet _collectedEntities;
    std::vector<ecs::Group<TEntity>*> _groups;
    std::vector<ecs::GroupEvent> _groupEvents;
    std::vector<ecs::Subscription> _subscriptions;
    mutable std::string _toStringCache;
    std::weak_ptr<const void> _contextToken;
};

}  // namespace Core
