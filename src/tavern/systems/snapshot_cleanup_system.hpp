#pragma once

#include <vector>

#include "platform/ecs/context.hpp"
#include "platform/ecs/group.hpp"
#include "platform/ecs/system.hpp"

namespace Core::Systems {

// A cleanup system that handles a set of entities as it stood when the cleanup began, so that
// handling one may take it (or another) out of the set or destroy it.
template <class TEntity>
class SnapshotCleanupSystem : public ecs::ICleanupSystem {
protected:
    // Calls Clean on every entity of `entities` that is still alive when its turn comes.
    template <class TRange>
    void CleanEach(const TRange& entities) {
        _buffer.assign(entities.begin(), entities.end());
        for (TEntity* entity : _buffer) {
            if (entity->isEnabled()) {
                Clean(*entity);
            }
        }
        _buffer.clear();
    }

    virtual void Clean(TEntity& entity) = 0;

private:
    std::vector<TEntity*> _buffer;
};

// A cleanup system over the members of one group.
template <class TEntity>
class GroupCleanupSystem : public SnapshotCleanupSystem<TEntity> {
public:
    void Cleanup() override {
        // Most frames find the group empty: nothing to copy or walk.
        if (_group.count() > 0) {
            this->CleanEach(_group);
        }
    }

protected:
    explicit GroupCleanupSystem(ecs::Group<TEntity>& group) : _group(group) {}

private:
    ecs::Group<TEntity>& _group;
};

// A cleanup system that destroys every entity of one context.
template <class TEntity>
class ContextCleanupSystem : public SnapshotCleanupSystem<TEntity> {
public:
    void Cleanup() override {
        if (_context.count() > 0) {
            this->CleanEach(_context.GetEntities());
        }
    }

protected:
    explicit ContextCleanupSystem(ecs::Context<TEntity>& context) : _context(context) {}

    void Clean(TEntity& entity) override { entity.Destroy(); }

private:
    ecs::Context<TEntity>& _context;
};

}  // namespace Core::Systems
