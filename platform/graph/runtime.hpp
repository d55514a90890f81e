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

    /// Owners created during a tick are first ticked in the next one.
    void Tick(float dt);
    std::size_t ownerCount() const;

private:
    friend class Owner;
    void Add(Owner& owner);
    void Remove(Owner& owner);

    LogSink& log_;
    Injector injector_;
    std::vector<Owner*> owners_;  // null where an owner went away during a tick
    bool ticking_ = false;
};

}  // namespace graph
