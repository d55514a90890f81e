/*
 * Ties a task to its agent and blackboard and runs its set-up once; the accessors throw until
 * Attach has been called, so Attach must come before any Initialise whose injector or OnInitialise
 * uses them.
 */
#include "platform/graph/task.hpp"

#include <exception>
#include <stdexcept>
#include <utility>

namespace graph {

Agent& Task::agent() const {
    if (agent_ == nullptr) {
        throw std::logic_error("The task is not attached to an agent");
    }
    return *agent_;
}

Blackboard& Task::blackboard() const {
    if (blackboard_ == nullptr) {
        throw std::logic_error("The task is not attached to a blackboard");
    }
    return *blackboard_;
}

void Task::Attach(Agent& agent, Blackboard& blackboard) {
    agent_ = &agent;
    blackboard_ = &blackboard;
}

const std::optional<std::string>& Task::Initialise(const Injector& injector) {
    if (initialised_) {
        return initialiseError();
    }
    // Set before the injector runs, so a failed attempt is not repeated: later calls return the
    // stored error, and ready_ stays false.
    initialised_ = true;
    std::optional<std::string> error;
    try {
        if (injector) {
            injector(*this);
        }
        error = OnInitialise();
    } catch (const std::exception& thrown) {
        error = thrown.what();
    }
    if (error) {
        initialiseError_ = std::make_unique<const std::optional<std::string>>(std::move(error));
    }
    ready_ = !initialiseError();
    return initialiseError();
}

}  // namespace graph
