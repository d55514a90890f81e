#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/graph/action_task.hpp"
#include "platform/graph/condition_task.hpp"
#include "platform/graph/value_types.hpp"

namespace graph {

enum class TaskKind { Action, Condition };

/// How to make one task class named in graph assets: on its own, or in storage a graph
/// instance provides (`size` bytes aligned to `align`), which keeps an instance's tasks side
/// by side.
struct TaskFactory {
    TaskKind kind;
    std::function<std::unique_ptr<Task>()> make;
    std::size_t size = 0;
    std::size_t align = 0;
    Task* (*construct)(void* at) = nullptr;
};

/// Maps the class names that graph assets use to task factories; C++ has no reflection,
/// so every task class is registered here once.
class TaskRegistry {
public:
    template <class T>
    void Register(std::string className) {
        static_assert(std::is_base_of_v<ActionTask, T> != std::is_base_of_v<ConditionTask, T>,
                      "a task class is either an action or a condition");
        constexpr TaskKind kind =
            std::is_base_of_v<ActionTask, T> ? TaskKind::Action : TaskKind::Condition;
        Add(std::move(className),
            TaskFactory{kind, [] { return std::make_unique<T>(); }, sizeof(T), alignof(T),
                        [](void* at) -> Task* { return new (at) T(); }});
    }

    /// Null when no class of that name is registered.
    const TaskFactory* Find(std::string_view className) const;

    /// The kinds of value that variables and parameters may hold; graphs built from this
    /// registry share them (and keep them alive).
    ValueTypes& valueTypes() { return *valueTypes_; }
    std::shared_ptr<const ValueTypes> sharedValueTypes() const { return valueTypes_; }

private:
    void Add(std::string className, TaskFactory factory);

    std::shared_ptr<ValueTypes> valueTypes_ = std::make_shared<ValueTypes>();
    std::map<std::string, TaskFactory, std::less<>> factories_;
};

}  // namespace graph
