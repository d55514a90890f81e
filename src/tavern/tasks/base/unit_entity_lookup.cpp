#include "tavern/tasks/base/unit_entity_lookup.hpp"

#include <algorithm>

#include "frame/entity_link.hpp"
#include "gen/unit.hpp"
#include "platform/graph/fsm_owner.hpp"

namespace Core::Tasks {

std::optional<std::string> FindUnitEntity(const graph::Task& task, UnitEntity*& unit) {
    const EntityLink* link = GetEntityLink(graph::AgentObject(task));
    if (link == nullptr) {
        return "No entity link!";
    }
    auto* entity = dynamic_cast<UnitEntity*>(link->entity());
    if (entity == nullptr) {
        return "This is not Unit Entity!";
    }
    unit = entity;
    return std::nullopt;
}

std::optional<std::string> FindUnitComponent(std::string_view name, int& slot) {
    const auto& names = UnitComponentsLookup::componentNames();
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) {
        return "No " + std::string(name) + " component found";
    }
    slot = static_cast<int>(found - names.begin());
    return std::nullopt;
}

}  // namespace Core::Tasks
