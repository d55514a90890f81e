#pragma once

#include <optional>
#include <string>

#include "tavern/tasks/base/unit_entity_action.hpp"

namespace Core::Tasks {

// Puts the named Unit component on the unit (meant for flags such as "Destroyed", "ProcessPay",
// "NoOrder" or a worker's own "OrderTaked"); a present one fails the action with
// FailureWhenFlagExists, else leaves it running. A name the Unit context lacks does nothing.
class SetUnitFlagComponentAction : public UnitEntityAction {
public:
    std::string ComponentName;
    bool FailureWhenFlagExists = false;

    void ReadParameters(graph::Parameters& params) override;
    // "Set unit Destroyed flag", as the graph editor lists it.
    std::string Summary() const;

protected:
    std::optional<std::string> OnInitialise() override;
    void OnExecute() override;

private:
    int _component = -1;
};

// Takes the named Unit component off the unit when it has it.
class RemoveUnitComponentAction : public UnitEntityAction {
public:
    std::string ComponentName;

    void ReadParameters(graph::Parameters& params) override;
    // "Remove unit Order component", as the graph editor lists it.
    std::string Summary() const;

protected:
    std::optional<std::string> OnInitialise() override;
    void OnExecute() override;

private:
    int _component = -1;
};

}  // namespace Core::Tasks
