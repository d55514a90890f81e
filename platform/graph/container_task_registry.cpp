/*
 * Picks a task's injection by its runtime type, with a cache by type_info address in front of the
 * map of injections.
 */
#include "platform/graph/container_task_registry.hpp"

namespace graph {

Injector ContainerTaskRegistry::InjectorFor(di::Container& container) const {
    // Captures the registry as well as the container, so both must outlive the injector.
    return [this, &container](Task& task) {
        // Classes registered through the plain registry have no entry and need nothing.
        if (const Injection* injection = Find(typeid(task))) {
            (*injection)(task, container);
        }
    };
}

const ContainerTaskRegistry::Injection* ContainerTaskRegistry::Find(
    const std::type_info& type) const {
    auto [known, added] = byAddress_.try_emplace(&type, nullptr);
    // A null answer is kept too, so a class without an injection also costs one lookup per
    // address.
    if (added) {
        const auto it = injections_.find(std::type_index(type));
        known->second = it != injections_.end() ? &it->second : nullptr;
    }
    return known->second;
}

}  // namespace graph
