#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/graph/parameters.hpp"
#include "platform/graph/task_registry.hpp"

namespace graph {

class Blackboard;

/// A variable a graph declares: its kind and the value it starts with.
struct VariableDeclaration {
    std::string name;
    std::shared_ptr<const ValueType> kind;
    std::any initial;
};

/// One task as a graph names it: its class and the parameters the author set.
struct TaskNode {
    std::string className;
    nlohmann::json params;  // an object, or null when the node sets none
    TaskFactory factory;
};

enum class TransitionGuard {
    Condition,  // the condition task holds (or, negated, does not)
    Finished,   // every action of the state has ended
    Succeeded,  // every action has ended and none failed
    Failed,     // every action has ended and at least one failed
};

/// A way out of a state; a state's transitions are tried in the order they are declared.
struct Transition {
    std::size_t target = 0;  // index into `GraphAsset::states()`
    TransitionGuard guard = TransitionGuard::Finished;
    bool negate = false;
    std::optional<TaskNode> condition;
};

/// A state of the machine: the actions it runs in parallel and its transitions.
struct State {
    std::string name;
    std::size_t index = 0;
    std::vector<TaskNode> actions;
    std::vector<Transition> transitions;
    /// Where the state's actions and transitions start in a graph instance's task tables,
    /// which list every state's in turn.
    std::size_t firstAction = 0;
    std::size_t firstTransition = 0;
    /// `actions.size()` and `transitions.size()`, which a tick would otherwise divide out of
    /// the vectors' ends for every unit.
    std::size_t actionCount = 0;
    std::size_t transitionCount = 0;

    /// Calls `visit` with every task the state names: its actions, then its transitions'
    /// conditions.
    template <typename Visit>
    void ForEachTask(Visit&& visit) const {
        for (const TaskNode& action : actions) {
            visit(action);
        }
        for (const Transition& transition : transitions) {
            if (transition.condition) {
                visit(*transition.condition);
            }
        }
    }
};

/// A state-machine graph loaded from its JSON asset (format in README.md). Loading checks
/// everything that can be checked without an agent, so a loaded graph always instantiates.
class GraphAsset {
public:
    /// Throws `GraphLoadError` naming the graph (and state and task where it applies).
    static GraphAsset FromJson(std::string name, const nlohmann::json& json,
                               const TaskRegistry& registry);

    const std::string& name() const { return name_; }
    const std::vector<State>& states() const { return states_; }
    const State& startState() const { return states_[start_]; }
    const State* FindState(std::string_view name) const;
    /// Declared variables with their kinds and initial values.
    const std::vector<VariableDeclaration>& variables() const { return variables_; }

    /// A fresh task for `node` with its parameters read; bound parameters read `blackboard`
    /// and outputs write it.
    std::unique_ptr<Task> MakeTask(const TaskNode& node, Blackboard* blackboard) const;
    /// Reads `node`'s parameters into `task`, a fresh task of its class.
    void ReadParameters(Task& task, const TaskNode& node, Blackboard* blackboard) const;
    /// Actions, and transitions, of all states together.
    std::size_t actionCount() const { return actionCount_; }
    std::size_t transitionCount() const { return transitionCount_; }

private:
    GraphAsset() = default;

    std::string name_;
    std::vector<State> states_;
    std::size_t start_ = 0;
    std::size_t actionCount_ = 0;
    std::size_t transitionCount_ = 0;
    std::vector<VariableDeclaration> variables_;
    DeclaredVariables variableKinds_;
    std::shared_ptr<const ValueTypes> valueTypes_;
};

}  // namespace graph
