#include "platform/graph/runtime.hpp"

#include <algorithm>
#include <stdexcept>

#include "platform/graph/owner.hpp"

namespace graph {

Runtime::Runtime(LogSink& log, Injector injector) : log_(log), injector_(std::move(injector)) {}

Runtime::~Runtime() {
    for (Owner* owner : owners_) {
        if (owner != nullptr) {
            owner->runtime_ = nullptr;
        }
    }
}

void Runtime::Tick(float dt) {
    if (ticking_) {
        throw std::logic_error("Runtime::Tick was called from inside a tick");
    }
    ticking_ = true;
    struct Done {
        Runtime& runtime;
        ~Done() {
            runtime.ticking_ = false;
            std::erase(runtime.owners_, nullptr);
        }
    } done{*this};
    const std::size_t count = owners_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Owner* owner = owners_[i];
        if (owner != nullptr && owner->isEnabled()) {
            owner->Tick(dt);
        }
    }
}

std::size_t Runtime::ownerCount() const {
    return static_cast<std::size_t>(
        std::count_if(owners_.begin(), owners_.end(), [](Owner* o) { return o != nullptr; }));
}

void Runtime::Add(Owner& owner) {
    owners_.push_back(&owner);
}

void Runtime::Remove(Owner& owner) {
    auto it = std::find(owners_.begin(), owners_.end(), &owner);
    if (it == owners_.end()) {
        return;
    }
    if (ticking_) {
        *it = nullptr;
    } else {
        owners_.erase(it);
    }
}

}  // namespace graph
