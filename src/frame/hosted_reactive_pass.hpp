#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/ecs/collector.hpp"
#include "platform/ecs/entity.hpp"
#include "platform/ecs/pending_flag.hpp"

namespace Core {

// The reactive part shared by the scene-hosted and asset-hosted reactive systems: the trigger,
// and the batch. A copy (an asset's copy) starts without a trigger.
template <class TEntity>
class HostedReactivePass {
public:
    HostedReactivePass() = default;
    HostedReactivePass(const HostedReactivePass& /*other*/) {}
    HostedReactivePass& operator=(const HostedReactivePass&) = delete;
    ~HostedReactivePass() {
        if (_collector) {
            _collector->SetCollectedFlag(nullptr);
        }
    }

    void Init(std::unique_ptr<ecs::ICollector> collector) {
        if (_collector) {
            _collector->SetCollectedFlag(nullptr);
        }
        _collector = std::move(collector);
        _buffer.clear();
        _collected.Set(true);
        if (_collector) {
            _collector->SetCollectedFlag(&_collected);
        }
    }

    void Activate() {
        if (_collector) {
            _collector->Activate();
        }
    }
    void Deactivate() {
        if (_collector) {
            _collector->Deactivate();
        }
    }
    void Clear() {
        if (_collector) {
            _collector->ClearCollectedEntities();
        }
    }

    // Keeps the collected entities that pass `filter` (retained while in the batch), clears
    // the collector, hands a non-empty batch to `execute`, and releases and empties the batch
    // even when `execute` throws.
    template <class TFilter, class TExecute>
    void Run(TFilter&& filter, TExecute&& execute) {
        // The collector flags whatever it collects: an unflagged run has nothing to look at.
        if (!_collected.value() || !_collector) {
            return;
        }
        _collected.Set(false);
        if (_collector->count() == 0) {
            return;
        }
        try {
            for (ecs::Entity* entity : _collector->collectedEntities()) {
                TEntity* typed = ecs::EntityCast<TEntity>(entity);
                if (typed != nullptr && filter(typed)) {
                    entity->Retain(this);
                    _buffer.push_back(typed);
                }
            }
            _collector->ClearCollectedEntities();
            if (!_buffer.empty()) {
                execute(_buffer);
            }
        } catch (...) {
            // The collector may still hold what the failing run did not take.
            _collected.Set(true);
            ReleaseBuffer();
            throw;
        }
        ReleaseBuffer();
    }

    ecs::ICollector* collector() const { return _collector.get(); }
    // Run does nothing while this is false.
    ecs::PendingFlag* pendingFlag() { return &_collected; }

private:
    void ReleaseBuffer() {
        for (TEntity* entity : _buffer) {
            static_cast<ecs::Entity*>(entity)->Release(this);
        }
        _buffer.clear();
    }

    std::unique_ptr<ecs::ICollector> _collector;
    std::vector<TEntity*> _buffer;
    // Set by the collector on every entity collected; cleared as a run takes them.
    ecs::PendingFlag _collected{true};
};

}  // namespace Core
