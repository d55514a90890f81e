#pragma once

#include <memory>

#include "frame/group_remove_observer.hpp"
#include "frame/group_update_observer.hpp"
#include "platform/ecs/context.hpp"
#include "platform/ecs/matcher.hpp"

namespace Common {

// Builds group observers over a context's group for a matcher. Tie the observer to its
// subscriber's lifetime (hold it as a member) so it is disposed with it.
class GroupObserverExtensions {
public:
    GroupObserverExtensions() = delete;

    template <class TEntity>
    static std::unique_ptr<GroupUpdateObserver<TEntity>> CreateUpdateObserver(
        ecs::Context<TEntity>& context, const ecs::Matcher& matcher) {
        return std::make_unique<GroupUpdateObserver<TEntity>>(context.GetGroup(matcher));
    }

    template <class TEntity>
    static std::unique_ptr<GroupRemoveObserver<TEntity>> CreateRemoveObserver(
        ecs::Context<TEntity>& context, const ecs::Matcher& matcher) {
        return std::make_unique<GroupRemoveObserver<TEntity>>(context.GetGroup(matcher));
    }
};

}  // namespace Common
