#pragma once

#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "platform/ecs/arena.hpp"
#include "platform/ecs/collector.hpp"
#include "platform/ecs/context_base.hpp"
#include "platform/ecs/group.hpp"
#include "platform/ecs/matcher.hpp"

namespace ecs {

// A context of one entity class: creates (or reuses) entities, hands out one group per matcher
// and builds collectors over its groups.
template <class TEntity>
class Context : public ContextBase {
public:
    using ContextBase::ContextBase;

    // A reused entity gets a new creation index, like a new one.
    TEntity* CreateEntity() {
        Entity* entity = TakeReusableEntity();
        if (entity == nullptr) {
            entity = entities_.New();
            AttachEntity(*entity);
        }
        ActivateEntity(*entity);
        return static_cast<TEntity*>(entity);
    }

    bool HasEntity(const TEntity* entity) const { return ContextBase::HasEntity(entity); }

    // Live entities in creation order; the list stays valid until the next create or destroy.
    const std::vector<TEntity*>& GetEntities() {
        if (cacheVersion_ != entitiesVersion() || !cacheFilled_) {
            cache_.clear();
            for (Entity* entity : liveSlots()) {
                if (entity != nullptr) {
                    cache_.push_back(static_cast<TEntity*>(entity));
                }
            }
            cacheVersion_ = entitiesVersion();
            cacheFilled_ = true;
        }
        return cache_;
    }

    // One group per matcher value, made on first request and filled without events.
    Group<TEntity>& GetGroup(const Matcher& matcher) {
        if (GroupBase* group = FindGroup(matcher)) {
            return static_cast<Group<TEntity>&>(*group);
        }
        return static_cast<Group<TEntity>&>(
            AddGroup(std::make_unique<Group<TEntity>>(matcher, lifetimeToken())));
    }

    std::unique_ptr<Collector<TEntity>> CreateCollector(const Matcher& matcher,
                                                        GroupEvent groupEvent = GroupEvent::Added) {
        return std::make_unique<Collector<TEntity>>(GetGroup(matcher), groupEvent);
    }

    std::unique_ptr<Collector<TEntity>> CreateCollector(std::span<const TriggerOnEvent> triggers) {
        std::vector<Group<TEntity>*> groups;
        std::vector<GroupEvent> events;
        for (const TriggerOnEvent& trigger : triggers) {
            groups.push_back(&GetGroup(trigger.matcher));
            events.push_back(trigger.groupEvent);
        }
        return std::make_unique<Collector<TEntity>>(std::move(groups), std::move(events));
    }

private:
    Arena<TEntity> entities_;
    std::vector<TEntity*> cache_;
    unsigned long cacheVersion_ = 0;
    bool cacheFilled_ = false;
};

}  // namespace ecs
