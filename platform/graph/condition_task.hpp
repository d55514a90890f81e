#pragma once

#include "platform/graph/task.hpp"

namespace graph {

/// A task that answers true or false when a transition asks.
class ConditionTask : public Task {
public:
    /// Driven by the runtime; initialise first. False when initialise returned an error.
    bool Check() {
        // Inline for the usual case: transitions are checked every tick.
        if (isReady()) [[likely]] {
            return OnCheck();
        }
        return CheckUnprepared();
    }
    /// As Check, for a caller that has seen the task initialised without an error.
    bool CheckPrepared() { return OnCheck(); }

protected:
    virtual bool OnCheck() = 0;

private:
    bool CheckUnprepared();
};

}  // namespace graph
