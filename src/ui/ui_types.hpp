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

// Registers the interface's components and assets under their class names.
void RegisterUITypes(engine::AssetTypeRegistry& assets, engine::ComponentRegistry& components);

// Injects `component` when it is one of the interface's injected components.
bool InjectUIComponent(di::Container& container, engine::Component& component);

}  // namespace UI
