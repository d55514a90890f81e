/*
 * Keeps type names with their factories in a plain list, searched from the front by exact name
 * both when adding and when creating.
 */
#include "platform/engine/component_registry.hpp"

#include <algorithm>
#include <stdexcept>

namespace engine {

void ComponentRegistry::Add(std::string typeName, Factory create) {
    // Create stops at the first match, so a second entry of the same name could never be reached;
    // it is refused here instead.
    if (Contains(typeName)) {
        throw std::invalid_argument("component type \"" + typeName + "\" is already registered");
    }
    entries_.push_back({std::move(typeName), create});
}

bool ComponentRegistry::Contains(std::string_view typeName) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& entry) { return entry.name == typeName; });
}

Component* ComponentRegistry::Create(std::string_view typeName, GameObject& object) const {
    for (const Entry& entry : entries_) {
        if (entry.name == typeName) {
            return &entry.create(object);
        }
    }
    return nullptr;
}

}  // namespace engine
