#include "platform/graph/condition_task.hpp"

#include <stdexcept>

namespace graph {

bool ConditionTask::Check() {
    if (!isInitialised()) {
        throw std::logic_error("A condition was checked before it was initialised");
    }
    if (initialiseError()) {
        return false;
    }
    return OnCheck();
}

}  // namespace graph
