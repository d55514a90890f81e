#pragma once

#include <memory>

namespace ecs {

// The flag an execute system keeps clear while a call to it would do nothing, so that the
// lists running it can pass it over without touching the system (IExecuteSystem::
// pendingFlag()). It starts inside its owner; the first list the owner joins moves it into
// storage the list keeps (PendingFlagBlock), beside the flags of the systems joining before
// and after it, so a pass over idle systems reads a few cache lines instead of one per system.
// The owner and every list holding the flag share that storage: either may be destroyed first.
class PendingFlag {
public:
    explicit PendingFlag(bool value) : local_(value) {}
    // A copy is a flag of its own, inside its owner, starting with the original's value.
    PendingFlag(const PendingFlag& other) : local_(other.value()) {}
    PendingFlag& operator=(const PendingFlag& other) {
        Set(other.value());
        return *this;
    }
    // A list still holding the flag then passes the gone owner over without asking more.
    ~PendingFlag() { *cell_ = false; }

    bool value() const { return *cell_; }
    void Set(bool value) { *cell_ = value; }

private:
    friend class PendingFlagBlock;

    // Where the value is: local_ until a list moves it out.
    bool* cell_ = &local_;
    // The storage cell_ points into once moved; shared with the lists.
    std::shared_ptr<const void> storage_;
    bool local_;
};

}  // namespace ecs
