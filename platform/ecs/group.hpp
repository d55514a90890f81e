#pragma once

#include <cstddef>
#include <exception>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ecs/component.hpp"
#include "platform/ecs/entity.hpp"
#include "platform/ecs/errors.hpp"
#include "platform/ecs/event.hpp"
#include "platform/ecs/matcher.hpp"
#include "platform/ecs/ordered_set.hpp"

namespace ecs {

// The untyped part of a group: its matcher and insertion-ordered members. The context keeps
// it up to date through the two virtual calls.
class GroupBase {
public:
    GroupBase(Matcher matcher, std::weak_ptr<const void> contextToken)
        : matcher_(std::move(matcher)), contextToken_(std::move(contextToken)) {
        matcher_.lists();  // worked out once here, so that Selects never does it
    }
    GroupBase(const GroupBase&) = delete;
    GroupBase& operator=(const GroupBase&) = delete;
    virtual ~GroupBase() = default;

    const Matcher& matcher() const { return matcher_; }
    int count() const { return static_cast<int>(entities_.size()); }
    bool ContainsEntity(const Entity* entity) const {
        return entities_.contains(const_cast<Entity*>(entity));
    }
    const OrderedSet<Entity*>& members() const { return entities_; }
    // Expires when the group's context is destroyed.
    const std::weak_ptr<const void>& contextToken() const { return contextToken_; }

    // "Group(AllOf(Price))".
    std::string ToString() const { return "Group(" + matcher_.ToString() + ")"; }

    // Called by the context; the first fills a new group without events.
    void HandleEntitySilently(Entity* entity) {
        if (Selects(*entity)) {
            entities_.insert(entity);
        }
    }
    virtual void HandleEntity(Entity* entity, int index, IComponent* component) = 0;
    virtual void UpdateEntity(Entity* entity, int index, IComponent* previous,
                              IComponent* replacement) = 0;

protected:
    bool Selects(const Entity& entity) const { return matcher_.MatchesListed(entity); }

    OrderedSet<Entity*> entities_;

private:
    Matcher matcher_;
    std::weak_ptr<const void> contextToken_;
};

// The entities of one context that a matcher selects, in the order they entered, with events
// for entering, leaving and being updated. Members must not change while iterating.
template <class TEntity>
class Group final : public GroupBase {
public:
    using GroupBase::GroupBase;

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = TEntity*;
        using difference_type = std::ptrdiff_t;
        using pointer = TEntity* const*;
        using reference = TEntity*;

        const_iterator() = default;
        explicit const_iterator(OrderedSet<Entity*>::const_iterator at) : at_(at) {}
        TEntity* operator*() const { return static_cast<TEntity*>(*at_); }
        const_iterator& operator++() {
            ++at_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator old = *this;
            ++at_;
            return old;
        }
        bool operator==(const const_iterator& other) const { return at_ == other.at_; }

    private:
        OrderedSet<Entity*>::const_iterator at_;
    };

    // Handlers get (group, entity, slot index, component); updated gets (old, new).
    Event<Group&, TEntity*, int, IComponent*> OnEntityAdded;
    Event<Group&, TEntity*, int, IComponent*> OnEntityRemoved;
    Event<Group&, TEntity*, int, IComponent*, IComponent*> OnEntityUpdated;

    const_iterator begin() const { return const_iterator(entities_.begin()); }
    const_iterator end() const { return const_iterator(entities_.end()); }

    std::vector<TEntity*> GetEntities() const { return std::vector<TEntity*>(begin(), end()); }

    // nullptr when empty; GroupSingleEntityException when more than one entity matches.
    TEntity* GetSingleEntity() const {
        if (entities_.empty()) {
            return nullptr;
        }
        if (entities_.size() > 1) {
            throw GroupSingleEntityException(
                "Cannot get the single entity from " + ToString() + ": it holds " +
                    std::to_string(entities_.size()) + " entities.",
                "Only use GetSingleEntity on groups that hold at most one entity.");
        }
        return static_cast<TEntity*>(entities_.front());
    }

    void HandleEntity(Entity* entity, int index, IComponent* component) override {
        // A destroyed entity only leaves groups: removing one component (say a none-of flag)
        // while it is torn down must not let it join a group or an index on the way out.
        // The events are asked first, so an unheard change never calls into a dispatch.
        if (entity->isEnabled() && Selects(*entity)) {
            if (entities_.insert(entity) && OnEntityAdded.hasHandlers()) {
                OnEntityAdded.Dispatch(*this, static_cast<TEntity*>(entity), index, component);
            }
        } else if (entities_.erase(entity) && OnEntityRemoved.hasHandlers()) {
            OnEntityRemoved.Dispatch(*this, static_cast<TEntity*>(entity), index, component);
        }
    }

    void UpdateEntity(Entity* entity, int index, IComponent* previous,
                      IComponent* replacement) override {
        // Nothing to tell, and nothing changes for the group itself. (Each event is asked again
        // when its turn comes: a listener of an earlier one may subscribe to a later one.) A
        // guard is only set up around an event somebody listens to.
        if (!(OnEntityRemoved.hasHandlers() || OnEntityAdded.hasHandlers() ||
              OnEntityUpdated.hasHandlers()) ||
            !entities_.contains(entity)) {
            return;
        }
        auto* typed = static_cast<TEntity*>(entity);
        // All three go out even when a listener throws; the first error follows.
        std::exception_ptr firstError;
        if (OnEntityRemoved.hasHandlers()) {
            try {
                OnEntityRemoved.Dispatch(*this, typed, index, previous);
            } catch (...) {
                firstError = std::current_exception();
            }
        }
        if (OnEntityAdded.hasHandlers()) {
            try {
                OnEntityAdded.Dispatch(*this, typed, index, replacement);
            } catch (...) {
                if (!firstError) {
                    firstError = std::current_exception();
                }
            }
        }
        if (OnEntityUpdated.hasHandlers()) {
            try {
                OnEntityUpdated.Dispatch(*this, typed, index, previous, replacement);
            } catch (...) {
                if (!firstError) {
                    firstError = std::current_exception();
                }
            }
        }
        if (firstError) {
            std::rethrow_exception(firstError);
        }
    }
};

}  // namespace ecs
