#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/ecs/arena.hpp"
#include "platform/ecs/component.hpp"
#include "platform/ecs/component_store.hpp"
#include "platform/ecs/entity.hpp"
#include "platform/ecs/entity_index_base.hpp"
#include "platform/ecs/group.hpp"
#include "platform/ecs/matcher.hpp"

namespace ecs {

// The untyped part of a context: it owns every entity and record it made (freed only when the
// context itself goes), the per-slot record pools, the groups and the entity indices, and keeps
// the groups current as entities change.
class ContextBase {
public:
    ContextBase(int totalComponents, int startCreationIndex, ContextInfo info);
    ContextBase(const ContextBase&) = delete;
    ContextBase& operator=(const ContextBase&) = delete;
    virtual ~ContextBase();

    const std::string& name() const { return info_.name; }
    int totalComponents() const { return totalComponents_; }
    const ContextInfo& contextInfo() const { return info_; }
    // Live (created and not yet destroyed) entities.
    int count() const { return liveCount_; }
    bool HasEntity(const Entity* entity) const {
        return entity != nullptr && entity->context_ == this && entity->enabled_;
    }

    std::vector<IComponent*>& GetComponentPool(int index) { return store_.pool(index); }

    void AddEntityIndex(std::unique_ptr<IEntityIndex> index);
    IEntityIndex& GetEntityIndex(std::string_view name);

    void DestroyAllEntities();

    // Debug aid: when false, destroyed entities are never handed out again, so a stale
    // reference keeps pointing at a disabled entity instead of at someone else's.
    void SetReuseEntities(bool reuse) { reuseEntities_ = reuse; }
    // Destroyed, fully released entities waiting to be handed out again.
    int reusableEntitiesCount() const { return static_cast<int>(reusable_.size()); }

    // Expires when the context is destroyed; lets collectors outlive it safely.
    std::weak_ptr<const void> lifetimeToken() const { return lifetime_; }

protected:
    Entity* TakeReusableEntity();
    // Binds a new entity object, owned by the derived context, to this context.
    void AttachEntity(Entity& entity);
    void ActivateEntity(Entity& entity);

    GroupBase* FindGroup(const Matcher& matcher) const;
    GroupBase& AddGroup(std::unique_ptr<GroupBase> group);

    // Live entities in creation order, with nullptr for the destroyed ones.
    const std::vector<Entity*>& liveSlots() const { return live_; }
    // Counts creations and destructions so derived classes can cache entity lists.
    unsigned long entitiesVersion() const { return entitiesVersion_; }

private:
    friend class Entity;

    void ComponentAdded(Entity& entity, int index, IComponent* component);
    void ComponentRemoved(Entity& entity, int index, IComponent* component);
    void ComponentReplaced(Entity& entity, int index, IComponent* previous,
                           IComponent* replacement);
    void EntityDestroyed(Entity& entity);
    void EntityReleased(Entity& entity);

    int totalComponents_;
    int nextCreationIndex_;
    ContextInfo info_;
    bool reuseEntities_ = true;
    std::shared_ptr<const void> lifetime_;

    ComponentStore store_;
    Arena<IComponent*> slotArena_;
    std::vector<Entity*> live_;
    std::size_t deadSlots_ = 0;
    int liveCount_ = 0;
    unsigned long entitiesVersion_ = 0;
    std::vector<Entity*> reusable_;

    void PlaceGroup(GroupBase& group);

    // One group per matcher; found through an open-addressing table keyed by the matcher's hash
    // (nullptr marks a free entry), since a lookup happens on every GetGroup call.
    std::vector<std::unique_ptr<GroupBase>> groups_;
    std::vector<GroupBase*> groupTable_;
    std::vector<std::vector<GroupBase*>> groupsForIndex_;
    // Declared after the groups so the indices go first.
    std::unordered_map<std::string, std::unique_ptr<IEntityIndex>> indices_;
};

// A context prints as its name.
std::ostream& operator<<(std::ostream& out, const ContextBase& context);

}  // namespace ecs
