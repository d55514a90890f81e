#pragma once

#include <optional>
#include <string>

#include "tavern/tasks/base/unit_entity_cond.hpp"

namespace Core::Tasks {

// The unit has the component the graph names (a Unit component name without the word
// Component, such as "OrderComplete"); a name that is none of them is refused at set-up.
class UnitHasComponent : public UnitEntityCond {
public:
    std::string ComponentName;

    void ReadParameters(graph::Parameters& params) override;

protected:
    std::optional<std::string> OnInitialise() override;
    bool OnCheck() override;

private:
    int _component = -1;
};

}  // namespace Core::Tasks
