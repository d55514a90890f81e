/*
 * The rare path of Check: a task never initialised throws, one whose initialise failed answers
 * false.
 */
#include "platform/graph/condition_task.hpp"

#include <stdexcept>

namespace graph {

bool ConditionTask::CheckUnprepared() {
    if (!isInitialised()) {
        throw std::logic_error("A condition was checked before it was initialised");
    }
    return false;  // its initialise failed
}

}  // namespace graph
