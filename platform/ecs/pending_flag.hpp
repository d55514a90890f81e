#pragma once

#include <memory>

namespace ecs {

// The flag an execute system keeps clear while a call to it would do nothing, so that the
// lists running it can pass it over without touching the system (IExecuteSystem::
// pendingFlag()). It starts inside its owner; the first list the owner joins moves it into
// storage the list keeps (PendingFlagBlock), beside the flags of the systems joining before
// and after it, so a pass over idle systems reads a few cache lines instead of one per system.
// The owner and every list holding the flag share that storage: either may be destroyed first.
//
// A list is itself an execute system with a flag (Systems): raising a flag the list keeps also
// raises the list's, and so on up, so a list of idle systems is passed over like an idle system.
class PendingFlag {
public:
    explicit PendingFlag(bool value) : local_(value) {}
    // A copy is a flag of its own, inside its owner, starting with the original's value.
    PendingFlag(const PendingFlag& other) : local_(other.value()) {}
    PendingFlag& operator=(const PendingFlag& other) {
        Set(other.value());
        return *this;
    }
    // A list still holding the flag then passes the gone owner over without asking more; the
    // flags that raised this one stop at it.
    ~PendingFlag();

    bool value() const { return *cell_; }
    void Set(bool value) {
        *cell_ = value;
        if (value && raises_) {
            RaiseLists();
        }
    }

private:
    friend class PendingFlagBlock;

    // Where a list's flag is, for the flags of its entries to raise it: shared with them, so
    // that either may be destroyed first (cell is nullptr once the list's flag is gone).
    struct Raised {
        bool* cell = nullptr;
        // The storage cell points into once the list's flag moved; and what that raises.
        std::shared_ptr<const void> storage;
        std::shared_ptr<Raised> up;

        void Raise();
    };

    // Out of line, so that setting a flag stays small where it is inlined.
    void RaiseLists();
    // Made the first time a list gives its entries this flag to raise.
    const std::shared_ptr<Raised>& raisedBy();

    // Where the value is: local_ until a list moves it out.
    bool* cell_ = &local_;
    // The storage cell_ points into once moved; shared with the lists.
    std::shared_ptr<const void> storage_;
    // The flag of the list that moved this one, raised with it (nullptr when it has none).
    std::shared_ptr<Raised> raises_;
    // This flag's place, for the entries of the list it belongs to (see raisedBy()).
    std::shared_ptr<Raised> raisedBy_;
    bool local_;
};

}  // namespace ecs
