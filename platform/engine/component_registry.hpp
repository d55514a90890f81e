#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/game_object.hpp"

namespace engine {

/// Maps the component type names used in scene and template files to component classes;
/// the class's `Fields` reads its editor fields.
class ComponentRegistry {
public:
    /// Raises std::invalid_argument when `typeName` is taken.
    template <class T>
    void Register(std::string typeName) {
        static_assert(std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>,
                      "registered components derive from engine::Component and have a "
                      "default constructor");
        Add(std::move(typeName),
            [](GameObject& object) -> Component& { return object.AddComponent<T>(); });
    }

    bool Contains(std::string_view typeName) const;
    /// Adds a default component of the named type to `object`; nullptr when none is registered.
    Component* Create(std::string_view typeName, GameObject& object) const;

private:
    using Factory = Component& (*)(GameObject&);
    struct Entry {
        std::string name;
        Factory create;
    };

    void Add(std::string typeName, Factory create);

    std::vector<Entry> entries_;
};

}  // namespace engine
