/*
 * Carries an action through one run: Start makes it Running, then Interrupt or EndAction moves it
 * out and calls OnStop.
 */
#include "platform/graph/action_task.hpp"

#include <stdexcept>

namespace graph {

void ActionTask::Start() {
    if (!isInitialised()) {
        throw std::logic_error("An action was started before it was initialised");
    }
    elapsed_ = 0.0F;
    if (initialiseError()) {
        status_ = ActionStatus::Failure;
        return;
    }
    // Set before OnExecute, since EndAction ignores an action that is not running and OnExecute
    // may already end it.
    status_ = ActionStatus::Running;
    OnExecute();
}

void ActionTask::Interrupt() {
    if (!isRunning()) {
        return;
    }
    status_ = ActionStatus::Idle;
    OnStop();
}

void ActionTask::EndAction(bool success) {
    if (!isRunning()) {
        return;
    }
    // The status changes first so an EndAction from inside OnStop is ignored.
    status_ = success ? ActionStatus::Success : ActionStatus::Failure;
    OnStop();
}

}  // namespace graph
