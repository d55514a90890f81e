#include "platform/graph/graph_instance.hpp"

#include <stdexcept>

#include "platform/graph/blackboard.hpp"
#include "platform/graph/graph_asset.hpp"

namespace graph {

namespace {

template <class T>
std::unique_ptr<T> Make(const GraphAsset& asset, const TaskNode& node, Agent& agent,
                        Blackboard& blackboard) {
    std::unique_ptr<Task> task = asset.MakeTask(node, &blackboard);
    auto* typed = dynamic_cast<T*>(task.get());
    if (typed == nullptr) {
        throw std::logic_error("Task class \"" + node.className + "\" made a task of another kind");
    }
    task.release();
    std::unique_ptr<T> result(typed);
    result->Attach(agent, blackboard);
    return result;
}

}  // namespace

GraphInstance::GraphInstance(const GraphAsset& asset, Agent& agent, Blackboard& blackboard)
    : asset_(asset) {
    for (const auto& [name, value] : asset.variables()) {
        blackboard.AddFloat(name, value);
    }
    for (const State& state : asset.states()) {
        StateTasks& tasks = states_.emplace_back();
        for (const TaskNode& node : state.actions) {
            tasks.actions.push_back(Make<ActionTask>(asset, node, agent, blackboard));
        }
        for (const Transition& transition : state.transitions) {
            tasks.conditions.push_back(
                transition.condition
                    ? Make<ConditionTask>(asset, *transition.condition, agent, blackboard)
                    : nullptr);
        }
    }
}

void GraphInstance::InterruptAll(const std::function<void(const std::exception&)>& onError) {
    for (StateTasks& tasks : states_) {
        for (auto& action : tasks.actions) {
            try {
                action->Interrupt();
            } catch (const std::exception& error) {
                onError(error);
            }
        }
    }
}

}  // namespace graph
