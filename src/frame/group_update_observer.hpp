#pragma once

#include <memory>
#include <utility>

#include "frame/group_observer.hpp"

namespace Common {

// Queues one post-process callback for every entity that enters the group and every update
// of a member (a replaced component counts as added and as updated: two callbacks).
// Subscribe first calls the handler at once for the members already there.
template <class TEntity>
class GroupUpdateObserver final : public GroupObserver<TEntity> {
    using Base = GroupObserver<TEntity>;

public:
    using typename Base::EntityHandler;

    explicit GroupUpdateObserver(ecs::Group<TEntity>& observedGroup) : Base(observedGroup) {
        this->Listen(observedGroup.OnEntityAdded.Subscribe(
            [this](ecs::Group<TEntity>&, TEntity* entity, int, ecs::IComponent*) {
                this->Queue(entity);
            }));
        this->Listen(observedGroup.OnEntityUpdated.Subscribe(
            [this](ecs::Group<TEntity>&, TEntity* entity, int, ecs::IComponent*, ecs::IComponent*) {
                this->Queue(entity);
            }));
    }
    ~GroupUpdateObserver() override { this->Dispose(); }

    GroupUpdateObserver& Subscribe(EntityHandler handler) {
        return Add(std::move(handler), false, {});
    }
    // The handler is skipped once `ownerLifetime` (the subscriber's own) has expired.
    GroupUpdateObserver& Subscribe(EntityHandler handler, std::weak_ptr<const void> ownerLifetime) {
        return Add(std::move(handler), true, std::move(ownerLifetime));
    }

private:
    GroupUpdateObserver& Add(EntityHandler handler, bool owned, std::weak_ptr<const void> owner) {
        if (!handler) {
            return *this;
        }
        for (TEntity* entity : this->observedGroup().GetEntities()) {
            handler(entity);
        }
        this->AddHandler(std::move(handler), owned, std::move(owner));
        return *this;
    }
};

}  // namespace Common
