#include "platform/ecs/systems.hpp"

#include <utility>

namespace ecs {

namespace {

// The flag of every execute system that has none of its own.
constexpr bool kAlwaysPending = true;

}  // namespace

Systems& Systems::Add(ISystem& system) {
    if (auto* initialize = dynamic_cast<IInitializeSystem*>(&system)) {
        initialize_.push_back(initialize);
    }
    if (auto* execute = dynamic_cast<IExecuteSystem*>(&system)) {
        execute_.push_back(execute);
        const bool* pending = execute->pendingFlag();
        executePending_.push_back(pending != nullptr ? pending : &kAlwaysPending);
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

// The idle systems between two calls are passed over by pointer (nothing runs that could add
// to the list meanwhile); across a call, by index.
void Systems::Execute() {
    std::size_t next = 0;
    for (;;) {
        const bool* const* at = executePending_.data() + next;
        const bool* const* const end = executePending_.data() + executePending_.size();
        while (at != end && !**at) {
            ++at;
        }
        if (at == end) {
            return;
        }
        next = static_cast<std::size_t>(at - executePending_.data()) + 1;
        execute_[next - 1]->Execute();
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
