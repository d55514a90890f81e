#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace graph {

class Agent;
class Blackboard;
class Parameters;
class Task;

/// Fills a task's injected fields (services from the project-wide container).
using Injector = std::function<void(Task&)>;

/// The common part of action and condition tasks: the agent and blackboard of the graph
/// instance the task belongs to, its parameters, and the once-only initialise step.
class Task {
public:
    virtual ~Task() = default;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    /// Reads the fields the graph's author sets (see `Parameters`).
    virtual void ReadParameters(Parameters& /*params*/) {}

    Agent& agent() const;
    Blackboard& blackboard() const;

    // Driven by the runtime (and by tests that run a task on its own).
    void Attach(Agent& agent, Blackboard& blackboard);
    /// Injects, then runs `OnInitialise` the first time only; later calls return the first
    /// outcome. An exception thrown on the way counts as the error text.
    const std::optional<std::string>& Initialise(const Injector& injector);
    bool isInitialised() const { return initialised_; }
    /// Initialised without an error: the task may run.
    bool isReady() const { return ready_; }
    const std::optional<std::string>& initialiseError() const {
        return initialiseError_ != nullptr ? *initialiseError_ : kNoError;
    }

protected:
    Task() = default;

    /// Returns an error text when the task cannot run on this agent; such a task never runs
    /// on this graph instance (an action fails, a condition is false).
    virtual std::optional<std::string> OnInitialise() { return std::nullopt; }

private:
    static inline const std::optional<std::string> kNoError;

    Agent* agent_ = nullptr;
    Blackboard* blackboard_ = nullptr;
    bool initialised_ = false;
    // Both of the above in one flag, which is all a tick asks of a task once it ran.
    bool ready_ = false;
    // Kept out of the task, which most tasks never need: a tick reads a task's own fields and
    // those of its class right behind these, so the fewer bytes in front of them the better.
    std::unique_ptr<const std::optional<std::string>> initialiseError_;
};

}  // namespace graph
