#pragma once

#include <typeinfo>
#include <unordered_map>

#include "frame/injection.hpp"
#include "platform/engine/injector.hpp"

namespace di {
class Container;
}

namespace engine {
class Component;
}

namespace tavern::app {

// Fills in the injected members of the scene components the game knows, for scene loads and
// for the objects the game instantiates from templates.
class SceneInjector : public engine::IInjector {
public:
    explicit SceneInjector(di::Container& container) : container_(container) {}

    void InjectGameObject(engine::GameObject& root) override;

private:
    di::Container& container_;
    // Which injection a component gets depends on its class alone. Units are instantiated
    // all the time, and most of their components need nothing: each class is looked up once.
    // Keyed by the address of the class's type_info, which hashes without reading its name; a
    // class with two type_info copies is only looked up once per copy.
    std::unordered_map<const std::type_info*, Core::Injection> injectionByClass_;
};

}  // namespace tavern::app
