/*
 * Stores task factories by class name, refusing empty and duplicate names before anything is
 * inserted. Entries are not removed or replaced, and map nodes do not move, so pointers from Find
 * outlast later registrations.
 */
#include "platform/graph/task_registry.hpp"

#include <stdexcept>

namespace graph {

const TaskFactory* TaskRegistry::Find(std::string_view className) const {
    auto it = factories_.find(className);
    return it == factories_.end() ? nullptr : &it->second;
}

void TaskRegistry::Add(std::string className, TaskFactory factory) {
    if (className.empty()) {
        throw std::invalid_argument("A task class needs a name");
    }
    if (factories_.find(className) != factories_.end()) {
        throw std::invalid_argument("Task class \"" + className + "\" is registered twice");
    }
    factories_.emplace(std::move(className), std::move(factory));
}

}  // namespace graph
