#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class UnitEntity;

namespace graph {
class Task;
}

namespace Core::Tasks {

// The set-up every unit task runs first: finds the unit entity linked to the scene object of
// the graph's owner. Stores it in `unit` and returns no error, or returns "No entity link!" (the
// object carries no link) or "This is not Unit Entity!" (nothing linked, or not a unit).
std::optional<std::string> FindUnitEntity(const graph::Task& task, UnitEntity*& unit);

// Finds the slot of the Unit component called `name` (as the context lists its components,
// without the word Component) and stores it in `slot`; returns no error, or the initialise
// error "No " + name + " component found" of a task naming a component the context lacks.
std::optional<std::string> FindUnitComponent(std::string_view name, int& slot);

// The same for any context, over the component names it lists: the slot of `name` in `names`,
// or that initialise error.
std::optional<std::string> FindComponent(const std::vector<std::string>& names,
                                         std::string_view name, int& slot);

// For a task's ReadParameters, which runs when its graph loads: raises graph::ParameterError
// for the "ComponentName" parameter when the lookup gave an error, so that a misspelt name is
// refused with the content instead of failing each unit that runs the task.
void RefuseUnknownComponent(const std::optional<std::string>& error);

}  // namespace Core::Tasks
