#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>

#include "platform/graph/action_task.hpp"
#include "platform/graph/condition_task.hpp"
#include "platform/graph/graph_asset.hpp"

namespace graph {

class Agent;
class Blackboard;

/// Where an instance's task objects are, indexed by the asset's states.
struct TaskTables {
    ActionTask* const* actions = nullptr;
    ConditionTask* const* conditions = nullptr;  // one per transition

    ActionTask& action(const State& state, std::size_t index) const {
        return *actions[state.firstAction + index];
    }
    ConditionTask* condition(const State& state, std::size_t transition) const {
        return conditions[state.firstTransition + transition];
    }
};

/// One owner's copy of a graph: its own task objects, attached to the owner's agent and
/// blackboard. Tasks keep what they learnt at initialise for the life of the instance.
class GraphInstance {
public:
    /// Adds the graph's declared variables that the blackboard does not hold yet.
    GraphInstance(const GraphAsset& asset, Agent& agent, Blackboard& blackboard);
    ~GraphInstance();
    GraphInstance(const GraphInstance&) = delete;
    GraphInstance& operator=(const GraphInstance&) = delete;

    const GraphAsset& asset() const { return asset_; }
    /// `state` is one of the asset's states.
    ActionTask& action(const State& state, std::size_t index) const {
        return tables().action(state, index);
    }
    /// Null for a transition guarded by the end of the actions.
    ConditionTask* condition(const State& state, std::size_t transition) const {
        return tables().condition(state, transition);
    }
    /// The tables behind `action` and `condition`: an owner keeps them, so that a tick reaches
    /// its tasks without reading the instance.
    TaskTables tables() const { return {actions_, conditions_}; }

    /// Interrupts every running action, reading nothing of the asset, which may already be
    /// gone when an owner is torn down; `onError` hears what a stop step threw.
    void InterruptAll(const std::function<void(const std::exception&)>& onError);

private:
    struct Release {
        std::size_t align;
        void operator()(std::byte* block) const;
    };

    void DestroyTasks();

    const GraphAsset& asset_;
    // A graph runs every frame for every unit, so its tasks live in one block: the task
    // tables first, then each state's actions and conditions side by side.
    std::unique_ptr<std::byte, Release> block_;
    ActionTask** actions_ = nullptr;
    ConditionTask** conditions_ = nullptr;  // one per transition
    std::size_t actionCount_ = 0;
    std::size_t transitionCount_ = 0;
};

}  // namespace graph
