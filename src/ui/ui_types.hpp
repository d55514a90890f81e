#pragma once

#include "frame/injection.hpp"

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
// The injection for its class, as a scene injector keeps it per class; none for a class that
// is not the interface's.
Core::Injection UIInjectionFor(engine::Component& component);

}  // namespace UI
