#pragma once

#include <string>
#include <typeindex>
#include <vector>

namespace ecs {

// Base of every component record; records are plain structs with public fields.
struct IComponent {
    virtual ~IComponent() = default;
};

// What a context tells about itself: its name and, per slot, the component name and class.
struct ContextInfo {
    std::string name;
    std::vector<std::string> componentNames;
    std::vector<std::type_index> componentTypes;
};

}  // namespace ecs
