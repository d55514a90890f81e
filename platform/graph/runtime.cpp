/*
 * Ticks owners in slot order and keeps each owner's index in its runtimeSlot_, so Remove can blank
 * the slot without a search. Slots blanked during a tick stay until it ends, so no index shifts
 * under the running loop; Compact then closes the gaps.
 */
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
    Tick(dt, dt);
}

void Runtime::Tick(float dt, float unscaledDt) {
    if (ticking_) {
        throw std::logic_error("Runtime::Tick was called from inside a tick");
    }
    ticking_ = true;
    // The destructor also runs when an owner's tick throws, so the next Tick is not refused.
    struct Done {
        Runtime& runtime;
        ~Done() {
            runtime.ticking_ = false;
            runtime.Compact();
        }
    } done{*this};
    Owner::TickEach(owners_, owners_.size(), dt, unscaledDt);
}

std::size_t Runtime::ownerCount() const {
    return owners_.size() - gone_;
}

void Runtime::Add(Owner& owner) {
    owner.runtimeSlot_ = owners_.size();
    owners_.push_back(&owner);
}

void Runtime::Remove(Owner& owner) {
    if (owner.runtimeSlot_ >= owners_.size() || owners_[owner.runtimeSlot_] != &owner) {
        return;
    }
    owners_[owner.runtimeSlot_] = nullptr;
    ++gone_;
    // Outside a tick the list is compacted once half of it is gone, so it stays in proportion
    // to the owners there are.
    if (!ticking_ && gone_ * 2 > owners_.size()) {
        Compact();
    }
}

void Runtime::Compact() {
    if (gone_ == 0) {
        return;
    }
    std::size_t kept = 0;
    for (Owner* owner : owners_) {
        if (owner != nullptr) {
            // kept never passes the slot being read, so no unread owner is overwritten: [A, null,
            // C] becomes [A, C], and C's slot goes from 2 to 1.
            owner->runtimeSlot_ = kept;
            owners_[kept++] = owner;
        }
    }
    owners_.resize(kept);
    gone_ = 0;
}

}  // namespace graph
