#pragma once

#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graph/graph_asset.hpp"
#include "platform/graph/graph_instance.hpp"
#include "platform/graph/log_sink.hpp"
#include "platform/graph/state_listener.hpp"

namespace graph {

class Agent;
class Blackboard;
class Runtime;

/// Runs one state-machine graph at a time on an agent. While enabled, its runtime ticks it
/// once per frame: a switched-to graph enters its first state at the next tick, and each
/// later tick updates the current state's actions, tells listeners, and takes the first
/// transition (in declared order) that holds. At most one state is entered per tick.
class Owner {
public:
    /// `runtime`, `agent` and `blackboard` must outlive the owner (the runtime may go
    /// first; the owner then no longer ticks through it).
    Owner(Runtime& runtime, Agent& agent, Blackboard& blackboard);
    ~Owner();
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    /// A disabled owner keeps its graph and state but is not ticked.
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    /// Stops the current graph (even when it is `graph`) and starts `graph` from its start
    /// state, or from `startState` when that names one of its states. An unknown
    /// `startState` is logged and the start state is used; the result tells which happened.
    /// `graph` must outlive the owner.
    bool SwitchGraph(const GraphAsset& graph, std::string_view startState = {});
    /// Stops the current graph and leaves the owner without one.
    void ClearGraph();
    /// Starts the graph run last over from its start state (stopped or not); false when the
    /// owner has run none.
    bool Restart();
    /// Stops the running graph as finished, with `success` as its outcome; `Restart` runs it
    /// again.
    void Stop(bool success);
    /// The outcome of the last `Stop`, none while a graph runs or before any stop.
    std::optional<bool> stopResult() const { return stopResult_; }

    /// Ticks on unscaled time: its tasks keep counting while the game is paused.
    void SetUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }

    const GraphAsset* currentGraph() const;
    /// Graphs run from an asset have no parent; nested graphs do not exist in this runtime.
    const GraphAsset* parentGraph() const { return nullptr; }
    /// The current state, or the one the next tick enters; null without a graph.
    const State* currentState() const { return current_; }
    /// Empty without a graph.
    std::string currentStateName() const;

    void AddStateListener(StateListener& listener);
    void RemoveStateListener(StateListener& listener);

    Agent& agent() const { return agent_; }
    Blackboard& blackboard() const { return blackboard_; }

    /// One frame of the graph; the runtime calls it for every enabled owner. Nothing happens
    /// while the agent is not alive.
    void Tick(float dt);

private:
    friend class Runtime;

    /// Ticks the enabled owners among the first `count` of the runtime's list, which is read
    /// afresh at each step: a tick may add owners to its end or blank out those that went.
    static void TickEach(const std::vector<Owner*>& owners, std::size_t count, float dt,
                         float unscaledDt);
    void TickNow(float dt);
    void Enter(const State& state);
    void ExitCurrent();
    bool ConditionHolds(const State& state, const Transition& transition, ConditionTask& condition);
    static bool ActionsEnded(TransitionGuard guard, ActionTask* const* actions, std::size_t count);
    bool Prepare(Task& task, const State& state, const TaskNode& node);
    template <class Node, class Step>
    bool Guarded(const State& state, Node&& node, ActionTask* action, Step&& step);
    __attribute__((noinline, cold)) void StepThrew(const State& state, const TaskNode& node,
                                                   const std::exception& error) const;
    __attribute__((noinline, cold)) void FailThrown(const State& state, const TaskNode& node,
                                                    ActionTask& action) const;
    void Notify(void (StateListener::*notice)(const State&), const State& state);
    void Log(LogLevel level, const std::string& message) const;
    __attribute__((noinline, cold)) void ListenerThrew(const State& state,
                                                       const std::exception& error) const;
    /// Makes `instance` (or none) the running one.
    void Use(GraphInstance* instance);

    // What a tick reads comes first, so that it spans as few cache lines as it can.
    Agent& agent_;
    bool enabled_ = true;
    bool entered_ = false;
    GraphInstance* instance_ = nullptr;
    // The running instance's task tables.
    TaskTables tasks_;
    const State* current_ = nullptr;
    // Changes with every switch and clear, so a tick whose tasks or listeners switched the
    // graph stops touching the state it was working on.
    std::uint64_t epoch_ = 0;
    // The one listener while there is exactly one, as there mostly is; null otherwise.
    StateListener* soleListener_ = nullptr;
    std::vector<StateListener*> listeners_;
    Runtime* runtime_;
    std::size_t runtimeSlot_ = 0;  // where the runtime lists this owner
    Blackboard& blackboard_;
    const GraphAsset* lastGraph_ = nullptr;
    std::optional<bool> stopResult_;
    bool unscaledTime_ = false;
    std::map<const GraphAsset*, std::unique_ptr<GraphInstance>> instances_;
};

}  // namespace graph
