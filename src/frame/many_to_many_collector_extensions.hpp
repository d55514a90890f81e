/*
 * Builds collectors of link entities in three steps, each calling the next. ManyToMany turns two
 * component indices into a trigger and two end lookups, the single-trigger overload wraps its
 * trigger in a span, and the span overload finds the link groups and constructs the collector. The
 * collector subscribes in its constructor, so it is already listening when returned. It keeps
 * plain pointers to groupA and groupB, so both must outlive it.
 */
#pragma once

#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "frame/many_to_many_collector.hpp"
#include "frame/sub_collector_context_extension.hpp"
#include "platform/ecs/collector.hpp"
#include "platform/ecs/context.hpp"
#include "platform/ecs/matcher.hpp"

namespace Core {

// Builds many-to-many collectors over a context's groups of link entities.
class ManyToManyCollectorExtensions {
public:
    ManyToManyCollectorExtensions() = delete;

    template <class TEntity, class TEntityA, class TEntityB>
    using Collector = ManyToManyCollector<TEntity, TEntityA, TEntityB>;

    // The link groups are the context's groups for the triggers' matchers, with their events.
    template <class TEntity, class TEntityA, class TEntityB>
    static std::unique_ptr<Collector<TEntity, TEntityA, TEntityB>> CreateManyToManyCollector(
        ecs::Context<TEntity>& context, ecs::Group<TEntityA>& groupA, ecs::Group<TEntityB>& groupB,
        typename Collector<TEntity, TEntityA, TEntityB>::SubgroupAEntityHandler handlerA,
        typename Collector<TEntity, TEntityA, TEntityB>::SubgroupBEntityHandler handlerB,
        std::span<const ecs::TriggerOnEvent> triggers) {
        // The two lists pair up by position, and the collector's constructor raises
        // ecs::CollectorException if their lengths differ.
        auto [groups, events] = SubCollectorContextExtension::TriggerGroups(context, triggers);
        return std::make_unique<Collector<TEntity, TEntityA, TEntityB>>(
            std::move(groups), groupA, groupB, std::move(events), std::move(handlerA),
            std::move(handlerB));
    }

    template <class TEntity, class TEntityA, class TEntityB>
    static std::unique_ptr<Collector<TEntity, TEntityA, TEntityB>> CreateManyToManyCollector(
        ecs::Context<TEntity>& context, const ecs::TriggerOnEvent& trigger,
        ecs::Group<TEntityA>& groupA, ecs::Group<TEntityB>& groupB,
        typename Collector<TEntity, TEntityA, TEntityB>::SubgroupAEntityHandler handlerA,
        typename Collector<TEntity, TEntityA, TEntityB>::SubgroupBEntityHandler handlerB) {
        // The one-element span points at the caller's trigger without copying it, so it must not
        // be kept beyond this call.
        return CreateManyToManyCollector(context, groupA, groupB, std::move(handlerA),
                                         std::move(handlerB),
                                         std::span<const ecs::TriggerOnEvent>(&trigger, 1));
    }

    // Links are the entities entering the group of both components; each end is the entity
    // its component names (IEntityValue), none when the link lacks the component.
    template <class TEntity, class TEntityA, class TEntityB>
    static std::unique_ptr<Collector<TEntity, TEntityA, TEntityB>> ManyToMany(
        ecs::Context<TEntity>& context, int entityValueComponentIndexA,
        int entityValueComponentIndexB, ecs::Group<TEntityA>& groupA,
        ecs::Group<TEntityB>& groupB) {
        // With indices 4 and 7, an entity becomes a link once it has both components; one with
        // only component 4 does not match.
        ecs::Matcher matcher =
            ecs::Matcher::AllOf({entityValueComponentIndexA, entityValueComponentIndexB});
        // Points into the context's own info instead of copying the names, and is set before the
        // trigger is built from the matcher.
        matcher.componentNames = &context.contextInfo().componentNames;
        const ecs::TriggerOnEvent trigger = ecs::Added(matcher);
        return CreateManyToManyCollector<TEntity, TEntityA, TEntityB>(
            context, trigger, groupA, groupB,
            [entityValueComponentIndexA](TEntity* link) {
                // The index is captured by value because the collector stores the lambda and calls
                // it long after this function has returned.
                return SubCollectorContextExtension::LinkedEntity<TEntityA>(
                    *link, entityValueComponentIndexA);
            },
            [entityValueComponentIndexB](TEntity* link) {
                return SubCollectorContextExtension::LinkedEntity<TEntityB>(
                    *link, entityValueComponentIndexB);
            });
    }
};

}  // namespace Core
