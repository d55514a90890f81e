#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/di/deps.hpp"
#include "platform/engine/component.hpp"
#include "platform/graph/agent.hpp"
#include "platform/graph/blackboard.hpp"
#include "platform/graph/owner.hpp"
#include "platform/graph/state_listener.hpp"

namespace graph {

class Runtime;
class StateMachineAsset;
class Task;

/// The state-machine owner as a scene component. It is the agent of the graphs it runs,
/// uses the object's `BlackboardComponent` when there is one (its own blackboard otherwise),
/// passes state enter, update and exit notices on to every component of its object that is a
/// `graph::StateListener`, and ticks only while enabled, awake and active and not being
/// destroyed. The editor field "Graph" names a state machine started on Start.
class FSMOwner : public engine::Component, public Agent, private StateListener {
public:
    using ConstructDeps = di::Deps<Runtime>;
    void Construct(Runtime& runtime);
    /// The owner stops its graph first: its tasks may still use the blackboard.
    ~FSMOwner() override;

    void Fields(engine::FieldVisitor& visit) override;

    void SetEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    /// As `Owner::SwitchGraph`. Raises std::logic_error before `Construct`.
    bool SwitchGraph(const GraphAsset& graph, std::string_view startState = {});
    bool SwitchGraph(const StateMachineAsset& graph, std::string_view startState = {});
    void ClearGraph();
    /// Keeps the editor's graph from starting on Start: it waits for the first `Restart`.
    void DeferStart() { switched_ = true; }
    /// As `Owner::Restart` and `Owner::Stop`; a first `Restart` starts the editor's graph.
    bool Restart();
    void Stop(bool success);
    std::optional<bool> stopResult() const;
    const GraphAsset* currentGraph() const;
    const GraphAsset* parentGraph() const { return nullptr; }
    std::string currentStateName() const;

    /// Raises std::logic_error before `Construct`.
    Blackboard& blackboard();
    /// Sets an exposed parameter of the graphs it runs: the blackboard variable `name`.
    template <class T>
    void SetVariable(std::string_view name, T value) {
        blackboard().Set<T>(name, std::move(value));
    }

    /// Editor field "UnscaledTime": the graphs tick on unscaled time (they run on while the
    /// game is paused).
    void SetUnscaledTime(bool unscaled);

    bool isAlive() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnStateEnter(const State& state) override;
    void OnStateUpdate(const State& state) override;
    void OnStateExit(const State& state) override;
    void Forward(void (StateListener::*notice)(const State&), const State& state);
    /// Brings the listener lists up to date with the object's components.
    void RefreshListeners();
    /// The update list: the listeners that have not shown that they ignore updates.
    void KeepUpdateListeners();
    Owner& RequireOwner();
    void ApplyEnabled();

    // What a tick reads of the component comes right after its bases, so that a tick reads
    // as few of its cache lines as it can.
    // The components version the listener lists were made at; none yet at first.
    static constexpr std::uint64_t kNoListeners = ~std::uint64_t{0};
    std::uint64_t listenersVersion_ = kNoListeners;
    // Whether the lists have members, so that a tick with nothing to tell reads neither.
    bool hasListeners_ = false;
    bool hasUpdateListeners_ = false;
    // Made once the owner is first needed, and gone before the rest of the component (see
    // the destructor). Inside the component, so that ticking a unit reads no block of its
    // own for the owner.
    std::optional<Owner> owner_;
    StateMachineAsset* graph_ = nullptr;
    Runtime* runtime_ = nullptr;
    Blackboard ownBlackboard_;
    bool enabled_ = true;
    bool unscaledTime_ = false;
    bool active_ = false;
    bool switched_ = false;
    // The object's listeners as of `listenersVersion_` of its components. Shared, so that a
    // notice that changes the components mid-delivery still finishes the list it began.
    std::shared_ptr<const std::vector<StateListener*>> listeners_;
    // Those of them that may do something with an update notice, which comes every tick.
    std::shared_ptr<const std::vector<StateListener*>> updateListeners_;
};

/// The scene object of the owner that runs `task`; raises std::logic_error when the task
/// does not run under an `FSMOwner`.
engine::GameObject& AgentObject(const Task& task);

}  // namespace graph
