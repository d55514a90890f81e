#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/ecs/collector.hpp"
#include "platform/ecs/pending_flag.hpp"
#include "platform/ecs/system.hpp"

namespace ecs {

// Handles, once per Execute(), the entities its collectors gathered since the last run. It may
// own several collectors, also of different contexts, feeding one batch: TEntity is then an
// interface the entity classes share. Subclasses that call Execute() on themselves need
// `using ReactiveSystem::Execute;`, since their batch Execute hides it. A subclass whose own
// Execute() does more than the batch run must override pendingFlag() to return nullptr.
template <class TEntity>
class ReactiveSystem : public IReactiveSystem {
public:
    explicit ReactiveSystem(std::unique_ptr<ICollector> collector) {
        collectors_.push_back(std::move(collector));
        WatchCollectors();
    }
    explicit ReactiveSystem(std::vector<std::unique_ptr<ICollector>> collectors)
        : collectors_(std::move(collectors)) {
        WatchCollectors();
    }
    // The collectors point at this object's flag.
    ReactiveSystem(const ReactiveSystem&) = delete;
    ReactiveSystem& operator=(const ReactiveSystem&) = delete;
    ~ReactiveSystem() override {
        for (auto& collector : collectors_) {
            collector->SetCollectedFlag(nullptr);
        }
    }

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
        // Most runs find nothing: the collectors flag whatever they collect, so an unflagged
        // run skips asking each of them.
        if (!collected_.value()) {
            return;
        }
        collected_.Set(false);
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
            // Collectors after the failing one still hold their entities.
            collected_.Set(true);
            ReleaseBuffer();
            throw;
        }
        ReleaseBuffer();
    }

    // The run above does nothing while the flag is clear, so the lists need not call it.
    PendingFlag* pendingFlag() override { return &collected_; }

    const std::vector<std::unique_ptr<ICollector>>& collectors() const { return collectors_; }

protected:
    virtual bool Filter(TEntity* entity) = 0;
    virtual void Execute(std::vector<TEntity*>& entities) = 0;

private:
    void WatchCollectors() {
        for (auto& collector : collectors_) {
            collector->SetCollectedFlag(&collected_);
        }
    }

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
    // Set by the collectors on every entity collected; cleared as a run takes them.
    PendingFlag collected_{true};
};

}  // namespace ecs
