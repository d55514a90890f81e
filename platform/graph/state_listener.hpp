#pragma once

namespace graph {

struct State;

/// Hears the state changes of an owner's state machine.
class StateListener {
public:
    virtual ~StateListener() = default;
    virtual void OnStateEnter(const State& /*state*/) {}
    /// Once per tick while the state stays current, after its actions were updated.
    virtual void OnStateUpdate(const State& /*state*/) {}
    virtual void OnStateExit(const State& /*state*/) {}
};

}  // namespace graph
