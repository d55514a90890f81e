#pragma once

namespace di {
class Container;
}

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

// Injects `component` when it is one of those screens' injected components.
bool InjectDungeonUIComponent(di::Container& container, engine::Component& component);

}  // namespace UI
