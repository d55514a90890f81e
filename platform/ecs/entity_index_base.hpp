#pragma once

#include <cstddef>
#include <functional>
#include <sstream>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/ecs/component.hpp"
#include "platform/ecs/event.hpp"
#include "platform/ecs/group.hpp"

namespace ecs {

// Hash for index keys: std::hash, plus pairs (the composite keys).
template <class T>
struct KeyHash : std::hash<T> {};

template <class A, class B>
struct KeyHash<std::pair<A, B>> {
    std::size_t operator()(const std::pair<A, B>& key) const {
        const std::size_t first = KeyHash<A>{}(key.first);
        return first ^
               (KeyHash<B>{}(key.second) + 0x9e3779b97f4a7c15ULL + (first << 6) + (first >> 2));
    }
};

// What a context holds of an entity index: its name, unique within the context.
class IEntityIndex {
public:
    virtual ~IEntityIndex() = default;
    virtual const std::string& name() const = 0;
};

// Keeps an index current from a group. Every entity is remembered with the keys it entered
// under and leaves under those same keys, so a leave never recomputes a key from a component
// that is already gone, never throws, and never leaves a stale entry behind.
template <class TEntity, class TKey, class Hash = KeyHash<TKey>>
class EntityIndexBase : public IEntityIndex {
public:
    // The component is the one whose change made the entity enter; it is nullptr for entities
    // already in the group when the index is made, so a getter then reads the entity itself.
    using KeyGetter = std::function<TKey(TEntity*, IComponent*)>;
    using KeysGetter = std::function<std::vector<TKey>(TEntity*, IComponent*)>;

    EntityIndexBase(std::string name, Group<TEntity>& group, KeysGetter getKeys)
        : name_(std::move(name)), group_(group), getKeys_(std::move(getKeys)) {}
    EntityIndexBase(const EntityIndexBase&) = delete;
    EntityIndexBase& operator=(const EntityIndexBase&) = delete;
    ~EntityIndexBase() override {
        added_.Unsubscribe();
        removed_.Unsubscribe();
    }

    const std::string& name() const override { return name_; }

protected:
    static KeysGetter SingleKey(KeyGetter getKey) {
        return [getKey = std::move(getKey)](TEntity* entity, IComponent* component) {
            return std::vector<TKey>{getKey(entity, component)};
        };
    }

    // Called by the concrete index once its storage exists.
    void Start() {
        for (TEntity* entity : group_) {
            Enter(entity, nullptr);
        }
        added_ = group_.OnEntityAdded.Subscribe(
            [this](Group<TEntity>&, TEntity* entity, int, IComponent* component) {
                Enter(entity, component);
            });
        removed_ = group_.OnEntityRemoved.Subscribe(
            [this](Group<TEntity>&, TEntity* entity, int, IComponent*) { Leave(entity); });
    }

    virtual void AddEntity(const TKey& key, TEntity* entity) = 0;
    virtual void RemoveEntity(const TKey& key, TEntity* entity) = 0;

    static std::string KeyText(const TKey& key) {
        if constexpr (requires(std::ostream & out) { out << key; }) {
            std::ostringstream text;
            text << key;
            return text.str();
        } else {
            return "?";
        }
    }

private:
    void Enter(TEntity* entity, IComponent* component) {
        std::vector<TKey> keys = getKeys_(entity, component);
        std::vector<TKey>& entered = entered_[entity];
        try {
            for (const TKey& key : keys) {
                AddEntity(key, entity);
                entered.push_back(key);
            }
        } catch (...) {
            if (entered.empty()) {
                entered_.erase(entity);
            }
            throw;
        }
    }

    void Leave(TEntity* entity) {
        auto it = entered_.find(entity);
        if (it == entered_.end()) {
            return;
        }
        for (const TKey& key : it->second) {
            RemoveEntity(key, entity);
        }
        entered_.erase(it);
    }

    std::string name_;
    Group<TEntity>& group_;
    KeysGetter getKeys_;
    std::unordered_map<const TEntity*, std::vector<TKey>> entered_;
    Subscription added_;
    Subscription removed_;
};

}  // namespace ecs
