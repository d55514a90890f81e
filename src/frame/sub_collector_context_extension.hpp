#pragma once

#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "frame/i_entity_value.hpp"
#include "frame/sub_group_collector.hpp"
#include "platform/ecs/collector.hpp"
#include "platform/ecs/context.hpp"
#include "platform/ecs/entity.hpp"

namespace Core {

// Builds sub-group collectors over a context's groups.
class SubCollectorContextExtension {
public:
    SubCollectorContextExtension() = delete;

    template <class TEntity, class TSubEntity>
    using Collector = SubGroupCollector<TEntity, TSubEntity>;
    template <class TEntity, class TSubEntity>
    using Handler = typename Collector<TEntity, TSubEntity>::SubgroupEntityHandler;

    // The trigger groups are the context's groups for the triggers' matchers, with their events.
    template <class TEntity, class TSubEntity>
    static std::unique_ptr<Collector<TEntity, TSubEntity>> CreateSubCollector(
        ecs::Context<TEntity>& context, ecs::Group<TSubEntity>& subgroup,
        Handler<TEntity, TSubEntity> subgroupEntityHandler,
        std::span<const ecs::TriggerOnEvent> triggers) {
        auto [groups, events] = TriggerGroups(context, triggers);
        return std::make_unique<Collector<TEntity, TSubEntity>>(
            std::move(groups), subgroup, std::move(events), std::move(subgroupEntityHandler));
    }

    template <class TEntity, class TSubEntity>
    static std::unique_ptr<Collector<TEntity, TSubEntity>> CreateSubCollector(
        ecs::Context<TEntity>& context, const ecs::TriggerOnEvent& trigger,
        ecs::Group<TSubEntity>& subgroup, Handler<TEntity, TSubEntity> subgroupEntityHandler) {
        return CreateSubCollector(context, subgroup, std::move(subgroupEntityHandler),
                                  std::span<const ecs::TriggerOnEvent>(&trigger, 1));
    }

    // The link is the entity that the component at `SubEntityComponentIndex` names
    // (IEntityValue); an entity without that component, or whose component names no
    // TSubEntity, links to nothing and is not collected.
    template <class TEntity, class TSubEntity>
    static std::unique_ptr<Collector<TEntity, TSubEntity>> ManyToOne(
        ecs::Context<TEntity>& context, int SubEntityComponentIndex,
        ecs::Group<TSubEntity>& subgroup, const ecs::TriggerOnEvent& matcher) {
        return CreateSubCollector<TEntity, TSubEntity>(
            context, matcher, subgroup, [SubEntityComponentIndex](TEntity* entity) {
                return LinkedEntity<TSubEntity>(*entity, SubEntityComponentIndex);
            });
    }

    // The context's groups for the triggers' matchers, and the triggers' events.
    template <class TEntity>
    static std::pair<std::vector<ecs::Group<TEntity>*>, std::vector<ecs::GroupEvent>> TriggerGroups(
        ecs::Context<TEntity>& context, std::span<const ecs::TriggerOnEvent> triggers) {
        std::pair<std::vector<ecs::Group<TEntity>*>, std::vector<ecs::GroupEvent>> result;
        for (const ecs::TriggerOnEvent& trigger : triggers) {
            result.first.push_back(&context.GetGroup(trigger.matcher));
            result.second.push_back(trigger.groupEvent);
        }
        return result;
    }

    // The entity that `entity`'s component at `index` names, or nullptr.
    template <class TLinked>
    static TLinked* LinkedEntity(const ecs::Entity& entity, int index) {
        if (!entity.HasComponent(index)) {
            return nullptr;
        }
        auto* value = dynamic_cast<IEntityValue<TLinked>*>(entity.GetComponent(index));
        return value != nullptr ? value->Entity() : nullptr;
    }
};

}  // namespace Core
