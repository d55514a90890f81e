#include "platform/ecs/systems.hpp"

#include <utility>

namespace ecs {

Systems& Systems::Add(ISystem& system) {
    if (auto* initialize = dynamic_cast<IInitializeSystem*>(&system)) {
        initialize_.push_back(initialize);
    }
    if (auto* execute = dynamic_cast<IExecuteSystem*>(&system)) {
        execute_.push_back(execute);
        executePending_.push_back(pendingCells_.Add(execute->pendingFlag()));
    }
    if (auto* cleanup = dynamic_cast<ICleanupSystem*>(&system)) {
        cleanup_.push_back(cleanup);
    }
    if (auto* tearDown = dynamic_cast<ITearDownSystem*>(&system)) {
        tearDown_.push_back(tearDown);
    }
    return *this;
}

Systems& Systems::Add(std::shared_ptr<ISystem> system) {
    Add(*system);
    owned_.push_back(std::move(system));
    return *this;
}

// Indexed loops: a system may add systems to the list it runs in.
void Systems::Initialize() {
    for (std::size_t i = 0; i < initialize_.size(); ++i) {
        initialize_[i]->Initialize();
    }
}

// By index, the length read again after each call: a system may add systems to the list it
// runs in.
void Systems::Execute() {
    // Cleared before the pass, which reads the entries' flags as it goes: an entry raised from
    // here on raises the list again. An error leaves the rest of the pass to the next run.
    if (ownFlag_ && !pendingCells_.hasFixedEntries()) {
        pending_.Set(false);
    }
    try {
        for (std::size_t next = NextPendingExecute(0); next != execute_.size();
             next = NextPendingExecute(next + 1)) {
            execute_[next]->Execute();
        }
    } catch (...) {
        if (ownFlag_) {
            pending_.Set(true);
        }
        throw;
    }
}

void Systems::Cleanup() {
    for (std::size_t i = 0; i < cleanup_.size(); ++i) {
        cleanup_[i]->Cleanup();
    }
}

void Systems::TearDown() {
    for (std::size_t i = 0; i < tearDown_.size(); ++i) {
        tearDown_[i]->TearDown();
    }
}

}  // namespace ecs
