#pragma once

#include <memory>
#include <utility>

#include "frame/group_observer.hpp"

namespace Common {

// Queues one post-process callback for every entity that leaves the group (also when it is
// destroyed while a member, and for the removal half of a replace).
template <class TEntity>
class GroupRemoveObserver final : public GroupObserver<TEntity> {
    using Base = GroupObserver<TEntity>;

public:
    using typename Base::EntityHandler;

    explicit GroupRemoveObserver(ecs::Group<TEntity>& observedGroup) : Base(observedGroup) {
        this->Listen(observedGroup.OnEntityRemoved.Subscribe(
            [this](ecs::Group<TEntity>&, TEntity* entity, int, ecs::IComponent*) {
                this->Queue(entity);
            }));
    }
    ~GroupRemoveObserver() override { this->Dispose(); }

    // No call at once: only later departures reach the handler.
    GroupRemoveObserver& Subscribe(EntityHandler handler) {
        if (handler) {
            this->AddHandler(std::move(handler), false, {});
        }
        return *this;
    }
    // The handler is skipped once `ownerLifetime` (the subscriber's own) has expired.
    GroupRemoveObserver& Subscribe(EntityHandler handler, std::weak_ptr<const void> ownerLifetime) {
        if (handler) {
            this->AddHandler(std::move(handler), true, std::move(ownerLifetime));
        }
        return *this;
    }
};

}  // namespace Common
