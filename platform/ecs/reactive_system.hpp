#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/ecs/collector.hpp"
#include "platform/ecs/system.hpp"

namespace ecs {

// Handles, once per Execute(), the entities its collectors gathered since the last run. It may
// own several collectors, also of different contexts, feeding one batch: TEntity is then an
// interface the entity classes share. Subclasses that call Execute() on themselves need
// `using ReactiveSystem::Execute;`, since their batch Execute hides it.
template <class TEntity>
class ReactiveSystem : public IReactiveSystem {
public:
    explicit ReactiveSystem(std::unique_ptr<ICollector> collector) {
        collectors_.push_back(std::move(collector));
    }
    explicit ReactiveSystem(std::vector<std::unique_ptr<ICollector>> collectors)
        : collectors_(std::move(collectors)) {}

    void Activate() override {
        for (auto& collector : collectors_) {
            collector->Activate();
        }
    }
    void Deactivate() override {
        for (auto& collector : collectors_) {
            collector->Deactivate();
        }
    }
    void Clear() override {
        for (auto& collector : collectors_) {
            collector->ClearCollectedEntities();
        }
    }

    // Keeps the collected entities that pass Filter (retaining each), clears the collectors,
    // runs the batch when it is not empty, and releases the batch even when that throws.
    // Entities collected meanwhile wait for the next run.
    void Execute() override {
        try {
            for (auto& collector : collectors_) {
                if (collector->count() == 0) {
                    continue;
                }
                for (Entity* entity : collector->collectedEntities()) {
                    TEntity* typed = EntityCast<TEntity>(entity);
                    if (typed != nullptr && !entity->IsRetainedBy(this) && Filter(typed)) {
                        entity->Retain(this);
                        buffer_.push_back(typed);
                    }
                }
                collector->ClearCollectedEntities();
            }
            if (!buffer_.empty()) {
                Execute(buffer_);
            }
        } catch (...) {
            ReleaseBuffer();
            throw;
        }
        ReleaseBuffer();
    }

    const std::vector<std::unique_ptr<ICollector>>& collectors() const { return collectors_; }

protected:
    virtual bool Filter(TEntity* entity) = 0;
    virtual void Execute(std::vector<TEntity*>& entities) = 0;

private:
    void ReleaseBuffer() {
        for (TEntity* entity : buffer_) {
            ToEntity(entity)->Release(this);
        }
        buffer_.clear();
    }

    static Entity* ToEntity(TEntity* entity) {
        if constexpr (std::is_base_of_v<Entity, TEntity>) {
            return entity;
        } else {
            return rtti::CachedCast<Entity>(entity);
        }
    }

    std::vector<std::unique_ptr<ICollector>> collectors_;
    std::vector<TEntity*> buffer_;
};

}  // namespace ecs
