#pragma once

#include <functional>
#include <string>
#include <typeindex>
#include <typeinfo>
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
        byAddress_.clear();
    }

    /// The runtime's injector: injects each task from `container` (the project-wide one),
    /// which must outlive the injector. A resolution error becomes the task's initialise error.
    Injector InjectorFor(di::Container& container) const;

private:
    using Injection = std::function<void(Task&, di::Container&)>;

    /// The injection of a task class, nullptr when it needs none.
    const Injection* Find(const std::type_info& type) const;

    std::unordered_map<std::type_index, Injection> injections_;
    // What `Find` answered, by type_info address: every task made asks, and the address hashes
    // without reading the class name. A class with two type_info copies is looked up once per
    // copy.
    mutable std::unordered_map<const std::type_info*, const Injection*> byAddress_;
};

}  // namespace graph
