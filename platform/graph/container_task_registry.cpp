#include "platform/graph/container_task_registry.hpp"

namespace graph {

Injector ContainerTaskRegistry::InjectorFor(di::Container& container) const {
    return [this, &container](Task& task) {
        // Classes registered through the plain registry have no entry and need nothing.
        auto it = injections_.find(std::type_index(typeid(task)));
        if (it != injections_.end()) {
            it->second(task, container);
        }
    };
}

}  // namespace graph
