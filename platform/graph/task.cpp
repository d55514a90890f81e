#include "platform/graph/task.hpp"

#include <exception>
#include <stdexcept>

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
        return initialiseError_;
    }
    initialised_ = true;
    try {
        if (injector) {
            injector(*this);
        }
        initialiseError_ = OnInitialise();
    } catch (const std::exception& error) {
        initialiseError_ = error.what();
    }
    return initialiseError_;
}

}  // namespace graph
