#include "platform/graph/fsm_owner.hpp"

#include <exception>
#include <stdexcept>

#include "platform/engine/engine.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/graph/blackboard_component.hpp"
#include "platform/graph/state_machine_asset.hpp"
#include "platform/graph/task.hpp"
#include "platform/rtti/cached_cast.hpp"

namespace graph {

void FSMOwner::Construct(Runtime& runtime) {
    runtime_ = &runtime;
}

void FSMOwner::Fields(engine::FieldVisitor& visit) {
    visit("Graph", graph_);
    visit("UnscaledTime", unscaledTime_);
}

bool FSMOwner::isAlive() const {
    return !isDestroyed();
}

void FSMOwner::SetUnscaledTime(bool unscaled) {
    unscaledTime_ = unscaled;
    if (owner_.has_value()) {
        owner_->SetUnscaledTime(unscaled);
    }
}

bool FSMOwner::Restart() {
    switched_ = true;
    if (owner_.has_value() && owner_->Restart()) {
        return true;
    }
    // Nothing ran yet: the editor's graph is the one to start.
    if (graph_ != nullptr) {
        SwitchGraph(*graph_);
        return true;
    }
    return false;
}

void FSMOwner::Stop(bool success) {
    switched_ = true;
    RequireOwner().Stop(success);
}

std::optional<bool> FSMOwner::stopResult() const {
    return owner_.has_value() ? owner_->stopResult() : std::nullopt;
}

void FSMOwner::SetEnabled(bool enabled) {
    enabled_ = enabled;
    ApplyEnabled();
}

bool FSMOwner::SwitchGraph(const GraphAsset& graph, std::string_view startState) {
    switched_ = true;
    return RequireOwner().SwitchGraph(graph, startState);
}

bool FSMOwner::SwitchGraph(const StateMachineAsset& graph, std::string_view startState) {
    return SwitchGraph(graph.graph(), startState);
}

void FSMOwner::ClearGraph() {
    switched_ = true;
    if (owner_.has_value()) {
        owner_->ClearGraph();
    }
}

const GraphAsset* FSMOwner::currentGraph() const {
    return owner_.has_value() ? owner_->currentGraph() : nullptr;
}

std::string FSMOwner::currentStateName() const {
    return owner_.has_value() ? owner_->currentStateName() : std::string();
}

Blackboard& FSMOwner::blackboard() {
    return RequireOwner().blackboard();
}

void FSMOwner::OnEnable() {
    active_ = true;
    ApplyEnabled();
}

void FSMOwner::OnDisable() {
    active_ = false;
    ApplyEnabled();
}

void FSMOwner::Start() {
    // A graph chosen before the first frame (by a system, say) wins over the editor's.
    if (graph_ != nullptr && !switched_) {
        SwitchGraph(*graph_);
    }
}

FSMOwner::~FSMOwner() {
    owner_.reset();
}

void FSMOwner::OnDestroy() {
    owner_.reset();
}

void FSMOwner::OnStateEnter(const State& state) {
    Forward(&StateListener::OnStateEnter, state);
}

void FSMOwner::OnStateUpdate(const State& state) {
    // Every tick brings one: with the lists up to date and none to tell, nothing more to do.
    if (!hasUpdateListeners_ && listenersVersion_ == gameObject().componentsVersion()) {
        return;
    }
    Forward(&StateListener::OnStateUpdate, state);
}

void FSMOwner::OnStateExit(const State& state) {
    Forward(&StateListener::OnStateExit, state);
}

// Out of line, so that the update notice's usual early return sets up no frame for the loop.
__attribute__((noinline)) void FSMOwner::Forward(void (StateListener::*notice)(const State&),
                                                 const State& state) {
    RefreshListeners();
    const bool update = notice == &StateListener::OnStateUpdate;
    // Most objects have no listener that acts on updates: then nothing more is read.
    if (!(update ? hasUpdateListeners_ : hasListeners_)) {
        return;
    }
    // Held for the loop: a listener may add or remove components, which makes a new list.
    const auto listeners = update ? updateListeners_ : listeners_;
    bool ignored = false;
    for (StateListener* listener : *listeners) {
        try {
            (listener->*notice)(state);
        } catch (const std::exception& error) {
            engine().log().Exception(error);
        }
        ignored = ignored || (update && listener->ignoresUpdates());
    }
    if (ignored && listeners == updateListeners_) {
        KeepUpdateListeners();
    }
}

void FSMOwner::RefreshListeners() {
    // Notices come every tick, components seldom: look them up again only when they changed.
    const std::uint64_t version = gameObject().componentsVersion();
    if (listenersVersion_ != version) {
        listeners_ = std::make_shared<const std::vector<StateListener*>>(
            gameObject().GetComponents<StateListener>());
        listenersVersion_ = version;
        hasListeners_ = !listeners_->empty();
        KeepUpdateListeners();
    }
}

void FSMOwner::KeepUpdateListeners() {
    auto kept = std::make_shared<std::vector<StateListener*>>();
    for (StateListener* listener : *listeners_) {
        if (!listener->ignoresUpdates()) {
            kept->push_back(listener);
        }
    }
    hasUpdateListeners_ = !kept->empty();
    updateListeners_ = std::move(kept);
}

Owner& FSMOwner::RequireOwner() {
    if (!owner_.has_value()) {
        if (runtime_ == nullptr) {
            throw std::logic_error("FSMOwner on \"" + gameObject().name() +
                                   "\" has no graph runtime; it must be injected first");
        }
        auto* shared = gameObject().GetComponent<BlackboardComponent>();
        owner_.emplace(*runtime_, *this, shared != nullptr ? shared->blackboard() : ownBlackboard_);
        owner_->AddStateListener(*this);
        owner_->SetUnscaledTime(unscaledTime_);
        ApplyEnabled();
    }
    return *owner_;
}

void FSMOwner::ApplyEnabled() {
    if (owner_.has_value()) {
        owner_->SetEnabled(enabled_ && active_);
    }
}

engine::GameObject& AgentObject(const Task& task) {
    auto* owner = rtti::CachedCast<FSMOwner>(&task.agent());
    if (owner == nullptr) {
        throw std::logic_error("The task does not run under an FSMOwner");
    }
    return owner->gameObject();
}

}  // namespace graph
