#pragma once

#include "platform/di/deps.hpp"
#include "tavern/tasks/base/unit_entity_cond.hpp"

class Contexts;

namespace Core::Tasks {

// A service worker's client still needs it: the client sits at the worker's placement, its
// order is placed and not yet complete, and no other of the local player's service workers
// serves it. False without a local player's ServiceWorkers.
class CheckClientServiceWorker : public UnitEntityCond {
public:
    using ConstructDeps = di::Deps<Contexts>;
    void Construct(Contexts& contexts) { _contexts = &contexts; }

protected:
    bool OnCheck() override;

private:
    Contexts* _contexts = nullptr;
};

}  // namespace Core::Tasks
