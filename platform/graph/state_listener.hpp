#pragma once

namespace graph {

struct State;

/// Hears the state changes of an owner's state machine.
class StateListener {
public:
    virtual ~StateListener() = default;
    virtual void OnStateEnter(const State& /*state*/) {}
    /// Once per tick while the state stays current, after its actions were updated. This one
    /// does nothing: a listener that keeps it (or calls it) need not be told again, and
    /// owners that come by every tick may leave it out from then on.
    virtual void OnStateUpdate(const State& /*state*/) { ignoresUpdates_ = true; }
    virtual void OnStateExit(const State& /*state*/) {}

    /// Whether the listener answered an update notice with the one that does nothing.
    bool ignoresUpdates() const { return ignoresUpdates_; }

private:
    bool ignoresUpdates_ = false;
};

}  // namespace graph
