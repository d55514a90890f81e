#pragma once

#include "platform/graph/task.hpp"

namespace graph {

enum class ActionStatus { Idle, Running, Success, Failure };

/// A task a state runs: executed when the state is entered, updated every tick while it
/// runs, ended by the task itself with success or failure, stopped when it ends or when its
/// state is left first. An action that never ends keeps running until a transition fires.
class ActionTask : public Task {
public:
    ActionStatus status() const { return status_; }
    bool isRunning() const { return status_ == ActionStatus::Running; }
    /// Seconds of ticks since the action was started.
    float elapsedTime() const { return elapsed_; }

    // Driven by the runtime (and by tests that run a task on its own); initialise first.
    /// Starts a run: an action whose initialise failed ends with failure at once.
    void Start();
    /// Inline: a tick updates every running action of every unit.
    void Update(float dt) {
        if (!isRunning()) {
            return;
        }
        elapsed_ += dt;
        OnUpdate();
    }
    /// Leaves a running action unfinished (its state was left).
    void Interrupt();
    /// Ends a running action with failure (the runtime uses it when a step throws).
    void Fail() { EndAction(false); }

protected:
    virtual void OnExecute() {}
    virtual void OnUpdate() {}
    /// Called once per run, when the action ends or is interrupted.
    virtual void OnStop() {}

    /// Ends the current run; ignored when the action is not running.
    void EndAction(bool success = true);

private:
    ActionStatus status_ = ActionStatus::Idle;
    float elapsed_ = 0.0F;
};

}  // namespace graph
