#pragma once

#include <string>
#include <unordered_map>
#include <utility>

#include "platform/ecs/entity_index_base.hpp"
#include "platform/ecs/group.hpp"
#include "platform/ecs/ordered_set.hpp"

namespace ecs {

// A set of entities per key, each in the order the entities entered.
template <class TEntity, class TKey, class Hash = KeyHash<TKey>>
class EntityIndex final : public EntityIndexBase<TEntity, TKey, Hash> {
    using Base = EntityIndexBase<TEntity, TKey, Hash>;

public:
    EntityIndex(std::string name, Group<TEntity>& group, typename Base::KeyGetter getKey)
        : Base(std::move(name), group, Base::SingleKey(std::move(getKey))) {
        this->Start();
    }
    EntityIndex(std::string name, Group<TEntity>& group, typename Base::KeysGetter getKeys)
        : Base(std::move(name), group, std::move(getKeys)) {
        this->Start();
    }

    // The index's own live set for the key: for a key no entity holds it is an empty set that
    // the index keeps and fills when entities enter under that key. Read it, never change it.
    const OrderedSet<TEntity*>& GetEntities(const TKey& key) { return sets_[key]; }

private:
    void AddEntity(const TKey& key, TEntity* entity) override { sets_[key].insert(entity); }

    void RemoveEntity(const TKey& key, TEntity* entity) override {
        auto it = sets_.find(key);
        if (it != sets_.end()) {
            it->second.erase(entity);
        }
    }

    // Node-based, so the sets handed out stay where they are.
    std::unordered_map<TKey, OrderedSet<TEntity*>, Hash> sets_;
};

}  // namespace ecs
