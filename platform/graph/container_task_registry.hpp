#pragma once

#include <functional>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "platform/di/container.hpp"
#include "platform/graph/task_registry.hpp"

namespace graph {

/// A task registry that also keeps, for every class registered through it, how to fill the
/// class's injected fields from a container (its `ConstructDeps` and `Construct`), so the
/// runtime can inject a task it only knows as `graph::Task&`.
class ContainerTaskRegistry : public TaskRegistry {
public:
    template <class T>
    void Register(std::string className) {
        TaskRegistry::Register<T>(className);
        injections_[std::type_index(typeid(T))] = [](Task& task, di::Container& container) {
            container.Inject(static_cast<T&>(task));
        };
    }

    /// The runtime's injector: injects each task from `container` (the project-wide one),
    /// which must outlive the injector. A resolution error becomes the task's initialise error.
    Injector InjectorFor(di::Container& container) const;

private:
    std::unordered_map<std::type_index, std::function<void(Task&, di::Container&)>> injections_;
};

}  // namespace graph
