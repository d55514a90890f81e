#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/ecs/entity.hpp"
#include "platform/ecs/errors.hpp"
#include "platform/ecs/event.hpp"
#include "platform/ecs/group.hpp"
#include "platform/ecs/matcher.hpp"
#include "platform/ecs/ordered_set.hpp"
#include "platform/ecs/pending_flag.hpp"
#include "platform/rtti/cached_cast.hpp"

namespace ecs {

// Which group events a collector listens to.
enum class GroupEvent { Added = 0, Removed = 1, AddedOrRemoved = 2 };

// A matcher with the group event to collect on.
struct TriggerOnEvent {
    Matcher matcher;
    GroupEvent groupEvent = GroupEvent::Added;
};

inline TriggerOnEvent Added(const Matcher& matcher) {
    return {matcher, GroupEvent::Added};
}
inline TriggerOnEvent Removed(const Matcher& matcher) {
    return {matcher, GroupEvent::Removed};
}
inline TriggerOnEvent AddedOrRemoved(const Matcher& matcher) {
    return {matcher, GroupEvent::AddedOrRemoved};
}

// Views an entity as T: a cheap cast for entity classes, a checked one for shared interfaces
// (nullptr when the entity does not implement it).
template <class T>
T* EntityCast(Entity* entity) {
    if constexpr (std::is_base_of_v<Entity, T>) {
        return static_cast<T*>(entity);
    } else {
        return rtti::CachedCast<T>(entity);
    }
}

// A collector's collection: filled by appending (the collector knows what it holds), read in
// order, cleared.
using CollectedSet = OrderedSet<Entity*, std::hash<Entity*>, true>;

// What a reactive system reads from its trigger: the entities collected since the last clear,
// in the order they were collected, each retained once by the collector until cleared.
class ICollector {
public:
    virtual ~ICollector() = default;

    virtual const CollectedSet& collectedEntities() const = 0;
    int count() const { return static_cast<int>(collectedEntities().size()); }
    virtual void Activate() = 0;
    // Stops listening and clears the collection.
    virtual void Deactivate() = 0;
    // Releases every collected entity and empties the collection.
    virtual void ClearCollectedEntities() = 0;
    virtual std::string ToString() const = 0;

    // Points `flag` at this collector: it is set whenever an entity is collected (and now, when
    // some are held already), so an owner that clears it can tell at a glance that nothing
    // came since. One owner per collector; nullptr detaches. The flag object, not where its
    // value is, is kept: a system list may move the value while the collector keeps setting it.
    void SetCollectedFlag(PendingFlag* flag) {
        collectedFlag_ = flag;
        if (flag != nullptr && count() > 0) {
            flag->Set(true);
        }
    }

    template <class TCast>
    std::vector<TCast*> GetCollectedEntities() const {
        std::vector<TCast*> entities;
        entities.reserve(collectedEntities().size());
        for (Entity* entity : collectedEntities()) {
            if (TCast* cast = EntityCast<TCast>(entity)) {
                entities.push_back(cast);
            }
        }
        return entities;
    }

protected:
    // Every implementation calls this whenever it adds an entity to its collection.
    void NoteCollected() {
        if (collectedFlag_ != nullptr) {
            collectedFlag_->Set(true);
        }
    }

private:
    PendingFlag* collectedFlag_ = nullptr;
};

// Collects the entities that enter and/or leave one or more groups of a context. Active from
// its construction; deactivates itself when destroyed.
template <class TEntity>
class Collector final : public ICollector {
public:
    Collector(Group<TEntity>& group, GroupEvent groupEvent)
        : Collector(std::vector<Group<TEntity>*>{&group}, std::vector<GroupEvent>{groupEvent}) {}

    Collector(std::vector<Group<TEntity>*> groups, std::vector<GroupEvent> groupEvents)
        : groups_(std::move(groups)), groupEvents_(std::move(groupEvents)) {
        if (groups_.size() != groupEvents_.size()) {
            throw CollectorException("Unbalanced count with groups (" +
                                         std::to_string(groups_.size()) + ") and group events (" +
                                         std::to_string(groupEvents_.size()) + ").",
                                     "Group and group events count must be equal.");
        }
        if (!groups_.empty()) {
            contextToken_ = groups_.front()->contextToken();
        }
        Activate();
    }
    Collector(const Collector&) = delete;
    Collector& operator=(const Collector&) = delete;
    ~Collector() override { Deactivate(); }

    const CollectedSet& collectedEntities() const override { return collected_; }

    void Activate() override {
        if (!subscriptions_.empty()) {
            return;
        }
        // The collector retains exactly what it holds, so the entity's owners say whether it
        // is collected already, and the set need not be searched.
        auto collect = [this](Group<TEntity>&, TEntity* entity, int, IComponent*) {
            if (!entity->IsRetainedBy(this)) {
                collected_.append_new(entity);
                entity->Retain(this);
                NoteCollected();
            }
        };
        for (std::size_t i = 0; i < groups_.size(); ++i) {
            const GroupEvent groupEvent = groupEvents_[i];
            if (groupEvent != GroupEvent::Removed) {
                subscriptions_.push_back(groups_[i]->OnEntityAdded.Subscribe(collect));
            }
            if (groupEvent != GroupEvent::Added) {
                subscriptions_.push_back(groups_[i]->OnEntityRemoved.Subscribe(collect));
            }
        }
    }

    void Deactivate() override {
        for (Subscription& subscription : subscriptions_) {
            subscription.Unsubscribe();
        }
        subscriptions_.clear();
        ClearCollectedEntities();
    }

    void ClearCollectedEntities() override {
        // Once the context is gone its entities are too; there is nothing left to release.
        if (!contextToken_.expired()) {
            for (Entity* entity : collected_) {
                entity->Release(this);
            }
        }
        collected_.clear();
    }

    // "Collector(Group(AllOf(Price)), Group(AllOf(Level)))".
    std::string ToString() const override {
        std::string text = "Collector(";
        for (std::size_t i = 0; i < groups_.size(); ++i) {
            text += (i > 0 ? ", " : "") + groups_[i]->ToString();
        }
        return text + ")";
    }

private:
    std::vector<Group<TEntity>*> groups_;
    std::vector<GroupEvent> groupEvents_;
    std::vector<Subscription> subscriptions_;
    CollectedSet collected_;
    std::weak_ptr<const void> contextToken_;
};

}  // namespace ecs
