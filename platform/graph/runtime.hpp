#pragma once

#include <cstddef>
#include <vector>

#include "platform/graph/log_sink.hpp"
#include "platform/graph/task.hpp"

namespace graph {

class Owner;

/// Ticks every enabled owner once per frame, in the order they were created, and holds
/// what all owners share: the log sink and the injector that fills tasks' service fields.
class Runtime {
public:
    explicit Runtime(LogSink& log, Injector injector = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    void SetInjector(Injector injector) { injector_ = std::move(injector); }
    const Injector& injector() const { return injector_; }
    LogSink& log() const { return log_; }

    /// Owners created during a tick are first ticked in the next one. Owners on unscaled
    /// time get `unscaledDt` (the same as `dt` when not given).
    void Tick(float dt);
    void Tick(float dt, float unscaledDt);
    std::size_t ownerCount() const;

private:
    friend class Owner;
    void Add(Owner& owner);
    void Remove(Owner& owner);
    /// Drops the places of owners that went away; each owner learns its new place.
    void Compact();

    LogSink& log_;
    Injector injector_;
    // Null where an owner went away, until the next compaction: an owner leaves in constant
    // time, however many there are, and the order of the others is kept.
    std::vector<Owner*> owners_;
    std::size_t gone_ = 0;
    bool ticking_ = false;
};

}  // namespace graph
