#pragma once

#include "platform/graph/task.hpp"

namespace graph {

/// A task that answers true or false when a transition asks.
class ConditionTask : public Task {
public:
    /// Driven by the runtime; initialise first. False when initialise returned an error.
    bool Check();

protected:
    virtual bool OnCheck() = 0;
};

}  // namespace graph
