#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "platform/graph/action_task.hpp"
#include "platform/graph/condition_task.hpp"

namespace graph {

class Agent;
class Blackboard;
class GraphAsset;

/// One owner's copy of a graph: its own task objects, attached to the owner's agent and
/// blackboard. Tasks keep what they learnt at initialise for the life of the instance.
class GraphInstance {
public:
    /// Adds the graph's declared variables that the blackboard does not hold yet.
    GraphInstance(const GraphAsset& asset, Agent& agent, Blackboard& blackboard);

    const GraphAsset& asset() const { return asset_; }
    ActionTask& action(std::size_t state, std::size_t index) const {
        return *states_[state].actions[index];
    }
    /// Null for a transition guarded by the end of the actions.
    ConditionTask* condition(std::size_t state, std::size_t transition) const {
        return states_[state].conditions[transition].get();
    }

    /// Interrupts every running action, reading nothing of the asset, which may already be
    /// gone when an owner is torn down; `onError` hears what a stop step threw.
    void InterruptAll(const std::function<void(const std::exception&)>& onError);

private:
    struct StateTasks {
        std::vector<std::unique_ptr<ActionTask>> actions;
        std::vector<std::unique_ptr<ConditionTask>> conditions;
    };

    const GraphAsset& asset_;
    std::vector<StateTasks> states_;
};

}  // namespace graph
