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

std::optional<int> FindUnitComponent(std::string_view name) {
    const auto& names = UnitComponentsLookup::componentNames();
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - names.begin());
}

std::string NoComponentError(std::string_view name) {
    return "No " + std::string(name) + " component found";
}

}  // namespace Core::Tasks
