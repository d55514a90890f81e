#pragma once

#include "frame/injection.hpp"

namespace engine {
class AssetTypeRegistry;
class Component;
class ComponentRegistry;
}  // namespace engine

namespace UI {

// The dungeon, battle and objectives screens and the floating effects: registers their
// components under their class names.
void RegisterDungeonUITypes(engine::AssetTypeRegistry& assets,
                            engine::ComponentRegistry& components);

// The injection for `component`'s class when it is one of those screens' injected
// components, else none.
Core::Injection DungeonUIInjectionFor(engine::Component& component);

}  // namespace UI
