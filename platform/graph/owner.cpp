#include "platform/graph/owner.hpp"

#include <algorithm>
#include <array>
#include <exception>
#include <span>
#include <vector>

#include "platform/graph/agent.hpp"
#include "platform/graph/runtime.hpp"

namespace graph {

namespace {

std::string Describe(const GraphAsset& graph, const State& state, const TaskNode& node) {
    return "Graph \"" + graph.name() + "\", state \"" + state.name + "\", task \"" +
           node.className + "\"";
}

}  // namespace

// Runs one task step; a step that throws is logged and, for an action, ends it with failure,
// so one broken unit does not stop the others' graphs. Inline, for the ticks; what follows a
// throw is out of line, and only then is the task's node looked up (`node()`), for the log.
template <class Node, class Step>
inline __attribute__((always_inline)) bool Owner::Guarded(const State& state, Node&& node,
                                                          ActionTask* action, Step&& step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        StepThrew(state, node(), error);
    }
    if (action != nullptr) {
        FailThrown(state, node(), *action);
    }
    return false;
}

void Owner::StepThrew(const State& state, const TaskNode& node, const std::exception& error) const {
    Log(LogLevel::Error, Describe(instance_->asset(), state, node) + " threw: " + error.what());
}

void Owner::FailThrown(const State& state, const TaskNode& node, ActionTask& action) const {
    // Its stop step may throw as well; once logged, the action stays failed.
    try {
        action.Fail();
    } catch (const std::exception& error) {
        StepThrew(state, node, error);
    }
}

Owner::Owner(Runtime& runtime, Agent& agent, Blackboard& blackboard)
    : agent_(agent), runtime_(&runtime), blackboard_(blackboard) {
    runtime.Add(*this);
}

Owner::~Owner() {
    if (runtime_ != nullptr) {
        runtime_->Remove(*this);
    }
    // Running actions still get their stop step, so whatever they registered elsewhere
    // (listeners on entities, say) does not outlive them. Listeners are not told: they may
    // already be gone with the rest of the object.
    if (instance_ != nullptr && entered_) {
        instance_->InterruptAll([this](const std::exception& error) {
            Log(LogLevel::Error,
                std::string("A graph task threw while its owner was destroyed: ") + error.what());
        });
    }
}

bool Owner::SwitchGraph(const GraphAsset& graph, std::string_view startState) {
    const State* start = startState.empty() ? &graph.startState() : graph.FindState(startState);
    const bool found = start != nullptr;
    if (!found) {
        Log(LogLevel::Error, "Graph \"" + graph.name() + "\" has no state \"" +
                                 std::string(startState) + "\"; starting from \"" +
                                 graph.startState().name + "\"");
        start = &graph.startState();
    }
    const std::uint64_t epoch = ++epoch_;
    ExitCurrent();
    if (epoch_ != epoch) {
        return found;  // something told while stopping switched again; that switch stands
    }
    Use(nullptr);
    current_ = nullptr;
    entered_ = false;
    auto it = instances_.find(&graph);
    if (it == instances_.end()) {
        it = instances_.emplace(&graph, std::make_unique<GraphInstance>(graph, agent_, blackboard_))
                 .first;
    }
    Use(it->second.get());
    current_ = start;
    lastGraph_ = &graph;
    stopResult_.reset();
    return found;
}

bool Owner::Restart() {
    if (lastGraph_ == nullptr) {
        return false;
    }
    SwitchGraph(*lastGraph_);
    return true;
}

void Owner::Stop(bool success) {
    ClearGraph();
    stopResult_ = success;
}

void Owner::Use(GraphInstance* instance) {
    instance_ = instance;
    tasks_ = instance != nullptr ? instance->tables() : TaskTables{};
}

void Owner::ClearGraph() {
    const std::uint64_t epoch = ++epoch_;
    ExitCurrent();
    if (epoch_ == epoch) {
        Use(nullptr);
        current_ = nullptr;
        entered_ = false;
    }
}

const GraphAsset* Owner::currentGraph() const {
    return instance_ == nullptr ? nullptr : &instance_->asset();
}

std::string Owner::currentStateName() const {
    return current_ == nullptr ? std::string() : current_->name;
}

void Owner::AddStateListener(StateListener& listener) {
    if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end()) {
        listeners_.push_back(&listener);
    }
    soleListener_ = listeners_.size() == 1 ? listeners_.front() : nullptr;
}

void Owner::RemoveStateListener(StateListener& listener) {
    std::erase(listeners_, &listener);
    soleListener_ = listeners_.size() == 1 ? listeners_.front() : nullptr;
}

inline bool Owner::Prepare(Task& task, const State& state, const TaskNode& node) {
    // Conditions are prepared on every check: all but the first go no further than the flag.
    if (task.isReady()) [[likely]] {
        return true;
    }
    if (!task.isInitialised()) {
        [&]() __attribute__((noinline)) {
            const Injector none;
            const auto& error = task.Initialise(runtime_ != nullptr ? runtime_->injector() : none);
            if (error) {
                Log(LogLevel::Error,
                    Describe(instance_->asset(), state, node) + " failed to initialise: " + *error);
            }
        }
        ();
    }
    return !task.initialiseError();
}

// Inline in the tick, which tries every transition of every unit's state.
inline __attribute__((always_inline)) bool Owner::ConditionHolds(const State& state,
                                                                 const Transition& transition,
                                                                 ConditionTask& condition) {
    // A condition that cannot run never fires its transition, negated or not. Its node is
    // looked up only while it is not ready.
    if (!condition.isReady() && !Prepare(condition, state, *transition.condition)) {
        return false;
    }
    bool result = false;
    if (!Guarded(
            state, [&]() -> const TaskNode& { return *transition.condition; }, nullptr,
            [&] { result = condition.CheckPrepared(); })) {
        return false;
    }
    return result != transition.negate;
}

// Reads the actions' statuses only, so it cannot switch the graph.
inline __attribute__((always_inline)) bool Owner::ActionsEnded(TransitionGuard guard,
                                                               ActionTask* const* actions,
                                                               std::size_t count) {
    bool anyFailed = false;
    for (std::size_t i = 0; i < count; ++i) {
        const ActionTask& action = *actions[i];
        if (action.isRunning()) {
            return false;
        }
        anyFailed = anyFailed || action.status() == ActionStatus::Failure;
    }
    switch (guard) {
        case TransitionGuard::Succeeded:
            return !anyFailed;
        case TransitionGuard::Failed:
            return anyFailed;
        default:
            return true;
    }
}

inline __attribute__((always_inline)) void Owner::TickNow(float dt) {
    if (!enabled_ || instance_ == nullptr || current_ == nullptr || !agent_.isAlive()) {
        return;
    }
    if (!entered_) {
        Enter(*current_);
        return;
    }
    const std::uint64_t epoch = epoch_;
    const State& state = *current_;
    // The state's tasks sit side by side in the instance's tables, which stay as they are for
    // as long as the epoch does: every step that may have switched the graph checks it first.
    ActionTask* const* const actions = tasks_.actions + state.firstAction;
    const std::size_t actionCount = state.actionCount;
    // One that has ended does nothing in its update, so only running ones are called.
    for (std::size_t i = 0; i < actionCount; ++i) {
        ActionTask& action = *actions[i];
        if (!action.isRunning()) {
            continue;
        }
        Guarded(
            state, [&]() -> const TaskNode& { return state.actions[i]; }, &action,
            [&] { action.Update(dt); });
        if (epoch_ != epoch) {
            return;
        }
    }
    // Every tick brings an update notice, and an owner mostly has one listener: told straight
    // away, since nothing can have removed it yet.
    if (StateListener* const listener = soleListener_; listener != nullptr) {
        try {
            listener->OnStateUpdate(state);
        } catch (const std::exception& error) {
            ListenerThrew(state, error);
        }
    } else {
        Notify(&StateListener::OnStateUpdate, state);
    }
    if (epoch_ != epoch) {
        return;
    }
    ConditionTask* const* const conditions = tasks_.conditions + state.firstTransition;
    const Transition* const transitions = state.transitions.data();
    const std::size_t transitionCount = state.transitionCount;
    for (std::size_t t = 0; t < transitionCount; ++t) {
        const Transition& transition = transitions[t];
        bool holds = false;
        if (transition.guard == TransitionGuard::Condition) {
            holds = ConditionHolds(state, transition, *conditions[t]);
            if (epoch_ != epoch) {
                return;
            }
        } else {
            holds = ActionsEnded(transition.guard, actions, actionCount);
        }
        if (holds) {
            ExitCurrent();
            if (epoch_ == epoch) {
                Enter(instance_->asset().states()[transition.target]);
            }
            return;
        }
    }
}

void Owner::Tick(float dt) {
    TickNow(dt);
}

void Owner::TickEach(const std::vector<Owner*>& owners, std::size_t count, float dt,
                     float unscaledDt) {
    // Here rather than in the runtime, so that each owner's tick is inline in the loop.
    for (std::size_t i = 0; i < count; ++i) {
        Owner* const owner = owners[i];
        if (owner != nullptr && owner->enabled_) {
            owner->TickNow(owner->unscaledTime_ ? unscaledDt : dt);
        }
    }
}

void Owner::Enter(const State& state) {
    const std::uint64_t epoch = epoch_;
    current_ = &state;
    entered_ = true;
    Notify(&StateListener::OnStateEnter, state);
    for (std::size_t i = 0; i < state.actionCount && epoch_ == epoch; ++i) {
        ActionTask& action = tasks_.action(state, i);
        Prepare(action, state, state.actions[i]);
        Guarded(
            state, [&]() -> const TaskNode& { return state.actions[i]; }, &action,
            [&] { action.Start(); });
    }
}

void Owner::ExitCurrent() {
    if (instance_ == nullptr || current_ == nullptr || !entered_) {
        return;
    }
    const State& state = *current_;
    entered_ = false;
    // The state's own tasks, taken before any stops: a stop may switch or clear the graph,
    // which puts another instance's tables (or none) in `tasks_`, and the state's remaining
    // actions must still stop. The instance stays among `instances_` meanwhile.
    ActionTask* const* const actions = tasks_.actions + state.firstAction;
    for (std::size_t i = 0; i < state.actionCount; ++i) {
        ActionTask& action = *actions[i];
        Guarded(
            state, [&]() -> const TaskNode& { return state.actions[i]; }, nullptr,
            [&] { action.Interrupt(); });
    }
    Notify(&StateListener::OnStateExit, state);
}

void Owner::Notify(void (StateListener::*notice)(const State&), const State& state) {
    const auto tell = [&](StateListener* listener) {
        try {
            (listener->*notice)(state);
        } catch (const std::exception& error) {
            ListenerThrew(state, error);
        }
    };
    // An owner mostly has one listener: told straight away, since nothing can have removed it
    // yet.
    if (soleListener_ != nullptr) {
        tell(soleListener_);
        return;
    }
    // A listener may add or remove listeners; only those still registered are told. The
    // snapshot of a few stays on the stack.
    constexpr std::size_t kOnStack = 4;
    std::array<StateListener*, kOnStack> onStack{};
    std::vector<StateListener*> onHeap;
    std::span<StateListener* const> listeners;
    if (listeners_.size() <= kOnStack) {
        std::copy(listeners_.begin(), listeners_.end(), onStack.begin());
        listeners = std::span(onStack.data(), listeners_.size());
    } else {
        onHeap = listeners_;
        listeners = onHeap;
    }
    for (StateListener* listener : listeners) {
        if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end()) {
            tell(listener);
        }
    }
}

void Owner::ListenerThrew(const State& state, const std::exception& error) const {
    Log(LogLevel::Error, "Graph \"" + instance_->asset().name() + "\", state \"" + state.name +
                             "\": a state listener threw: " + error.what());
}

void Owner::Log(LogLevel level, const std::string& message) const {
    if (runtime_ != nullptr) {
        runtime_->log().Log(level, message);
    }
}

}  // namespace graph
