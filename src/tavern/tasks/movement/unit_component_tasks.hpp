#pragma once

#include <optional>
#include <string>

#include "tavern/tasks/base/unit_entity_action.hpp"

namespace Core::Tasks {

// Base of the tasks that act on a Unit component named in the graph: set-up resolves the name
// to its slot, and refuses a name the Unit context lacks ("No " + name + " component found").
class UnitComponentByNameAction : public UnitEntityAction {
public:
    std::string ComponentName;

    void ReadParameters(graph::Parameters& params) override;

protected:
    std::optional<std::string> OnInitialise() override;

    int _component = -1;
};

// Puts the named Unit component on the unit (meant for flags such as "Destroyed", "ProcessPay",
// "NoOrder" or a worker's own "OrderTaked"); a present one fails the action with
// FailureWhenFlagExists, else leaves it running.
class SetUnitFlagComponentAction : public UnitComponentByNameAction {
public:
    bool FailureWhenFlagExists = false;

    void ReadParameters(graph::Parameters& params) override;
    // "Set unit Destroyed flag", as the graph editor lists it.
    std::string Summary() const;

protected:
    void OnExecute() override;
};

// Takes the named Unit component off the unit when it has it.
class RemoveUnitComponentAction : public UnitComponentByNameAction {
public:
    // "Remove unit Order component", as the graph editor lists it.
    std::string Summary() const;

protected:
    void OnExecute() override;
};

}  // namespace Core::Tasks
