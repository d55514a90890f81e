#pragma once

#include <string>
#include <unordered_map>
#include <utility>

#include "platform/ecs/entity_index_base.hpp"
#include "platform/ecs/errors.hpp"
#include "platform/ecs/group.hpp"

namespace ecs {

// At most one entity per key. A second entity entering under a held key raises
// EntityIndexException from the operation that made it enter; the first keeps the key.
template <class TEntity, class TKey, class Hash = KeyHash<TKey>>
class PrimaryEntityIndex final : public EntityIndexBase<TEntity, TKey, Hash> {
    using Base = EntityIndexBase<TEntity, TKey, Hash>;

public:
    PrimaryEntityIndex(std::string name, Group<TEntity>& group, typename Base::KeyGetter getKey)
        : Base(std::move(name), group, Base::SingleKey(std::move(getKey))) {
        this->Start();
    }
    PrimaryEntityIndex(std::string name, Group<TEntity>& group, typename Base::KeysGetter getKeys)
        : Base(std::move(name), group, std::move(getKeys)) {
        this->Start();
    }

    // nullptr when no entity holds the key.
    TEntity* GetEntity(const TKey& key) const {
        auto it = entities_.find(key);
        return it == entities_.end() ? nullptr : it->second;
    }

private:
    void AddEntity(const TKey& key, TEntity* entity) override {
        auto [it, added] = entities_.try_emplace(key, entity);
        if (!added && it->second != entity) {
            throw EntityIndexException("Cannot add " + entity->ToString() +
                                           " to the primary index \"" + this->name() +
                                           "\": the key '" + Base::KeyText(key) +
                                           "' is already held by " + it->second->ToString() + ".",
                                       "A primary index allows one entity per key.");
        }
    }

    void RemoveEntity(const TKey& key, TEntity* entity) override {
        auto it = entities_.find(key);
        if (it != entities_.end() && it->second == entity) {
            entities_.erase(it);
        }
    }

    std::unordered_map<TKey, TEntity*, Hash> entities_;
};

}  // namespace ecs
