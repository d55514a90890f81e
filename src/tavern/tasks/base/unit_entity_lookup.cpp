/*
 * Turns what a graph task knows, its agent object and a component name, into the unit entity and
 * the component slot it works with. The finders share one convention: success returns no error and
 * writes the output argument, while failure returns the message and leaves that argument as it
 * was. RefuseUnknownComponent turns such a message into an exception for use at load time.
 */
#include "tavern/tasks/base/unit_entity_lookup.hpp"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <unordered_map>

#include "frame/entity_link.hpp"
#include "gen/unit.hpp"
#include "platform/graph/fsm_owner.hpp"
#include "platform/graph/parameters.hpp"
#include "platform/rtti/cached_cast.hpp"

namespace Core::Tasks {

std::optional<std::string> FindUnitEntity(const graph::Task& task, UnitEntity*& unit) {
    const EntityLink* link = GetEntityLink(graph::AgentObject(task));
    if (link == nullptr) {
        return "No entity link!";
    }
    // A link with no entity ends here too: the cast gives null for it, so it gets the second
    // message and not the first.
    auto* entity = rtti::CachedCast<UnitEntity>(link->entity());
    if (entity == nullptr) {
        return "This is not Unit Entity!";
    }
    unit = entity;
    return std::nullopt;
}

namespace {

std::string NoSuchComponent(std::string_view name) {
    return "No " + std::string(name) + " component found";
}

}  // namespace

std::optional<std::string> FindUnitComponent(std::string_view name, int& slot) {
    // Asked by the tasks of every unit made, for one of some eighty names.
    static const std::unordered_map<std::string_view, int> slots = [] {
        // The keys are views into the strings of componentNames(), so that list has to live as
        // long as this static map. emplace keeps the first of two equal names, which gives the
        // same slot as the search in FindComponent.
        std::unordered_map<std::string_view, int> bySlot;
        const auto& names = UnitComponentsLookup::componentNames();
        for (std::size_t i = 0; i < names.size(); ++i) {
            bySlot.emplace(names[i], static_cast<int>(i));
        }
        return bySlot;
    }();
    const auto found = slots.find(name);
    if (found == slots.end()) {
        return NoSuchComponent(name);
    }
    slot = found->second;
    return std::nullopt;
}

// Searches the list from the front on each call: "B" in {"A", "B", "C"} gives slot 1.
std::optional<std::string> FindComponent(const std::vector<std::string>& names,
                                         std::string_view name, int& slot) {
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) {
        return NoSuchComponent(name);
    }
    slot = static_cast<int>(found - names.begin());
    return std::nullopt;
}

void RefuseUnknownComponent(const std::optional<std::string>& error) {
    if (error) {
        throw graph::ParameterError("parameter \"ComponentName\": " + *error);
    }
}

}  // namespace Core::Tasks
