/*
 * Turns a JSON document into a checked GraphAsset and makes tasks from its nodes. FromJson reads
 * the variables, then the state names, then each state's actions and transitions, with targets
 * resolved to indices, and at the end makes tasks once as a trial. The checks report through
 * Where, whose prefix grows as the reading goes deeper, and end the load with a GraphLoadError.
 * MakeTask serves both the trial, with a null blackboard, and later callers, so both read
 * parameters in the same way.
 */
#include "platform/graph/graph_asset.hpp"

#include <initializer_list>
#include <map>

#include "platform/graph/graph_load_error.hpp"
#include "platform/graph/parameters.hpp"

namespace graph {

namespace {

using json = nlohmann::json;

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Builds the "Graph "G", state "S", task "T"" prefix of load errors.
class Where {
public:
    explicit Where(std::string text) : text_(std::move(text)) {}
    // Returns a longer copy and leaves this one as it was, so a single graph prefix serves each
    // state in turn.
    Where State(std::string_view state) const { return Where(text_ + ", state " + Quoted(state)); }
    Where Task(std::string_view task) const { return Where(text_ + ", task " + Quoted(task)); }
    const std::string& Text() const { return text_; }
    // Being noreturn, it lets callers use what they have just tested without an else branch.
    [[noreturn]] void Fail(const std::string& problem) const {
        throw GraphLoadError(text_ + ": " + problem);
    }

private:
    std::string text_;
};

// The offending value is printed in the message: a document that is just 3 gives "the graph must
// be a JSON object, got 3".
void RequireObject(const json& value, const Where& where, std::string_view what) {
    if (!value.is_object()) {
        where.Fail(std::string(what) + " must be a JSON object, got " + value.dump());
    }
}

// Unknown keys are refused: a misspelt "transitions" would otherwise load as a state
// without any way out.
void CheckKeys(const json& object, std::initializer_list<std::string_view> allowed,
               const Where& where) {
    // Matching is exact, so "To" is refused where "to" is allowed, and the first unknown key ends
    // the load.
    for (const auto& [key, value] : object.items()) {
        bool known = false;
        for (auto name : allowed) {
            known = known || key == name;
        }
        if (!known) {
            where.Fail("unknown key " + Quoted(key));
        }
    }
}

// A missing key, a value of another type and an empty text are refused alike. The result refers
// into the document, so it must not outlive it.
const std::string& RequireString(const json& object, const char* key, const Where& where) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_string() || it->get_ref<const std::string&>().empty()) {
        where.Fail(Quoted(key) + " must be a non-empty text");
    }
    return it->get_ref<const std::string&>();
}

// Null means only that the key is absent. An empty array comes back as a valid pointer, and an
// explicit JSON null is refused because it is not an array.
const json* OptionalArray(const json& object, const char* key, const Where& where) {
    auto it = object.find(key);
    if (it == object.end()) {
        return nullptr;
    }
    if (!it->is_array()) {
        where.Fail(Quoted(key) + " must be a JSON array");
    }
    return &*it;
}

TaskNode ReadTaskNode(const json& value, TaskKind expected, const TaskRegistry& registry,
                      const Where& where) {
    RequireObject(value, where, "a task");
    const std::string& className = RequireString(value, "task", where);
    // Later errors carry the task's name in their prefix. The unknown-task error keeps the shorter
    // prefix, since its message quotes the name itself.
    const Where taskWhere = where.Task(className);
    CheckKeys(value, {"task", "params"}, taskWhere);
    const TaskFactory* factory = registry.Find(className);
    if (factory == nullptr) {
        where.Fail("unknown task " + Quoted(className));
    }
    if (factory->kind != expected) {
        // The text follows the prefix, as in: Graph "G", state "S", task "T": is a condition, not
        // an action.
        taskWhere.Fail(expected == TaskKind::Action ? "is a condition, not an action"
                                                    : "is an action, not a condition");
    }
    // The parameters stay JSON null when "params" is left out, which ReadParameters later passes
    // on as a null pointer; an empty object is passed as an object.
    TaskNode node{className, json(), *factory};
    if (auto params = value.find("params"); params != value.end()) {
        RequireObject(*params, taskWhere, "\"params\"");
        node.params = *params;
    }
    return node;
}

TransitionGuard ReadGuard(const std::string& when, const Where& where) {
    // Built once, on the first call. The lookup is case-sensitive, so "Finished" is refused.
    static const std::map<std::string, TransitionGuard, std::less<>> guards = {
        {"finished", TransitionGuard::Finished},
        {"succeeded", TransitionGuard::Succeeded},
        {"failed", TransitionGuard::Failed}};
    auto it = guards.find(when);
    if (it == guards.end()) {
        where.Fail("\"when\" must be \"finished\", \"succeeded\" or \"failed\", got " +
                   Quoted(when));
    }
    return it->second;
}

// A number declares a float; {"type": "<kind>", "value": <constant>} any registered kind,
// starting empty when the value is left out.
VariableDeclaration ReadVariable(const std::string& name, const json& value,
                                 const ValueTypes& types, const Where& where) {
    // Whole numbers count as well: 3 and 2.5 both declare a float. A boolean is not a number in
    // JSON and ends in the error below.
    if (value.is_number()) {
        return {name, types.Find(typeid(float)), std::any(value.get<float>())};
    }
    if (!value.is_object()) {
        where.Fail("variable " + Quoted(name) +
                   " must be a number or {\"type\": ..., \"value\": ...}, got " + value.dump());
    }
    const Where variableWhere(where.Text() + ", variable " + Quoted(name));
    CheckKeys(value, {"type", "value"}, variableWhere);
    const std::string& typeName = RequireString(value, "type", variableWhere);
    auto kind = types.Find(typeName);
    if (kind == nullptr) {
        variableWhere.Fail("unknown type " + Quoted(typeName));
    }
    VariableDeclaration declaration{name, kind, kind->empty};
    if (auto initial = value.find("value"); initial != value.end()) {
        // Presence of the key is what counts, so such a kind refuses even "value": null.
        if (!kind->constant) {
            variableWhere.Fail("a " + Quoted(typeName) + " variable cannot be given a value");
        }
        try {
            declaration.initial = kind->constant(*initial);
        } catch (const ParameterError& error) {
            // Turned into a load error here so that the message names the graph and the variable.
            variableWhere.Fail(error.what());
        }
    }
    return declaration;
}

}  // namespace

GraphAsset GraphAsset::FromJson(std::string name, const nlohmann::json& document,
                                const TaskRegistry& registry) {
    GraphAsset asset;
    asset.name_ = std::move(name);
    const Where where("Graph " + Quoted(asset.name_));
    RequireObject(document, where, "the graph");
    CheckKeys(document, {"start", "variables", "states"}, where);

    // Kept in the asset because ReadParameters needs the kinds whenever a task is made, not just
    // during the load.
    asset.valueTypes_ = registry.sharedValueTypes();
    if (auto variables = document.find("variables"); variables != document.end()) {
        RequireObject(*variables, where, "\"variables\"");
        for (const auto& [variable, value] : variables->items()) {
            VariableDeclaration declaration =
                ReadVariable(variable, value, *asset.valueTypes_, where);
            // Must come before the move below, after which the declaration's name and kind can no
            // longer be relied on.
            asset.variableKinds_.emplace(declaration.name, declaration.kind);
            asset.variables_.push_back(std::move(declaration));
        }
    }

    const json* stateList = OptionalArray(document, "states", where);
    if (stateList == nullptr || stateList->empty()) {
        where.Fail("\"states\" must list at least one state");
    }
    // Names first, so transitions may point at states declared after them.
    std::map<std::string, std::size_t, std::less<>> indexByName;
    for (const auto& stateJson : *stateList) {
        RequireObject(stateJson, where, "a state");
        const std::string& stateName = RequireString(stateJson, "name", where);
        // The size before the push is the index the state is about to get: with "Idle" then "Run",
        // the map holds Idle 0 and Run 1. emplace leaves an existing entry alone and returns
        // false, which is how a duplicate shows.
        if (!indexByName.emplace(stateName, asset.states_.size()).second) {
            where.Fail("state " + Quoted(stateName) + " is declared twice");
        }
        asset.states_.push_back(State{stateName, asset.states_.size(), {}, {}});
    }

    for (std::size_t i = 0; i < stateList->size(); ++i) {
        const json& stateJson = (*stateList)[i];
        // The first loop pushed one state per array element, so the same index fits both lists.
        // The state vector no longer grows here, so the reference stays valid.
        State& state = asset.states_[i];
        const Where stateWhere = where.State(state.name);
        CheckKeys(stateJson, {"name", "actions", "transitions"}, stateWhere);
        if (const json* actions = OptionalArray(stateJson, "actions", stateWhere)) {
            for (const auto& action : *actions) {
                state.actions.push_back(
                    ReadTaskNode(action, TaskKind::Action, registry, stateWhere));
            }
        }
        if (const json* transitions = OptionalArray(stateJson, "transitions", stateWhere)) {
            for (const auto& transitionJson : *transitions) {
                RequireObject(transitionJson, stateWhere, "a transition");
                CheckKeys(transitionJson, {"to", "when", "condition", "negate"}, stateWhere);
                const std::string& to = RequireString(transitionJson, "to", stateWhere);
                // The state's own name is in the map too, so a transition may lead back to the
                // state it leaves.
                auto target = indexByName.find(to);
                if (target == indexByName.end()) {
                    stateWhere.Fail("transition to the unknown state " + Quoted(to));
                }
                Transition transition;
                transition.target = target->second;
                const bool hasWhen = transitionJson.contains("when");
                const bool hasCondition = transitionJson.contains("condition");
                // Equal in both bad cases: true and true when both keys are given, false and false
                // when neither is.
                if (hasWhen == hasCondition) {
                    stateWhere.Fail("the transition to " + Quoted(to) +
                                    " needs exactly one of \"when\" and \"condition\"");
                }
                if (hasWhen) {
                    transition.guard =
                        ReadGuard(RequireString(transitionJson, "when", stateWhere), stateWhere);
                    // Looks at the key alone, so even "negate": false is refused beside "when".
                    if (transitionJson.contains("negate")) {
                        stateWhere.Fail("\"negate\" only applies to a condition");
                    }
                } else {
                    transition.guard = TransitionGuard::Condition;
                    // Indexing a const JSON object requires the key to exist. It does here: "when"
                    // is absent and exactly one of the two is present.
                    transition.condition = ReadTaskNode(transitionJson["condition"],
                                                        TaskKind::Condition, registry, stateWhere);
                    if (auto negate = transitionJson.find("negate");
                        negate != transitionJson.end()) {
                        if (!negate->is_boolean()) {
                            stateWhere.Fail("\"negate\" must be true or false");
                        }
                        transition.negate = negate->get<bool>();
                    }
                }
                state.transitions.push_back(std::move(transition));
            }
        }
        // Taken before the totals grow, so each state knows where its tasks begin in a numbering
        // across the whole graph. States with 2, 0 and 3 actions get firstAction 0, 2 and 2, and
        // the total ends at 5. Transitions are numbered the same way.
        state.firstAction = asset.actionCount_;
        state.firstTransition = asset.transitionCount_;
        state.actionCount = state.actions.size();
        state.transitionCount = state.transitions.size();
        asset.actionCount_ += state.actions.size();
        asset.transitionCount_ += state.transitions.size();
    }

    // Checked after the states, because the name can be resolved only once the index map is
    // complete.
    const std::string& start = RequireString(document, "start", where);
    auto startIt = indexByName.find(start);
    if (startIt == indexByName.end()) {
        where.Fail("the start state " + Quoted(start) + " is not declared");
    }
    asset.start_ = startIt->second;

    // Every task is made once here so bad parameters fail the load, not a running game.
    for (const State& state : asset.states_) {
        const Where stateWhere = where.State(state.name);
        state.ForEachTask([&](const TaskNode& node) {
            try {
                // The task is dropped at once; only whether its parameters can be read matters. No
                // owner exists during a load, hence the null blackboard.
                asset.MakeTask(node, nullptr);
            } catch (const ParameterError& error) {
                // Only ParameterError gains the graph, state and task names; other exceptions
                // leave FromJson unchanged.
                stateWhere.Task(node.className).Fail(error.what());
            }
        });
    }
    return asset;
}

// A linear search by exact name, null when there is no match. Names are unique after loading, so
// the first match is the only one. The pointer refers into the asset's own list and must not
// outlive it.
const State* GraphAsset::FindState(std::string_view name) const {
    for (const State& state : states_) {
        if (state.name == name) {
            return &state;
        }
    }
    return nullptr;
}

// Each call makes a new task that the caller owns. If reading its parameters throws, the
// unique_ptr frees it on the way out.
std::unique_ptr<Task> GraphAsset::MakeTask(const TaskNode& node, Blackboard* blackboard) const {
    std::unique_ptr<Task> task = node.factory.make();
    ReadParameters(*task, node, blackboard);
    return task;
}

void GraphAsset::ReadParameters(Task& task, const TaskNode& node, Blackboard* blackboard) const {
    Parameters params(node.params.is_null() ? nullptr : &node.params, variableKinds_, *valueTypes_,
                      blackboard);
    task.ReadParameters(params);
    // Must follow the task's own reads, since it judges what they have covered.
    params.CheckAllRead();
}

}  // namespace graph
