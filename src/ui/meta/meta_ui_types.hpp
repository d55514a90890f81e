#pragma once

namespace di {
class Container;
}
namespace engine {
class Component;
class ComponentRegistry;
}  // namespace engine

namespace UI {

// The card, inventory, fusion, reveal, puzzle and shop screens' scene components, registered
// for the scene files.
void RegisterMetaUITypes(engine::ComponentRegistry& components);

// Injects `component` when it is one of those screens' components; whether it was. Tried
// before the generic lists, which some of them derive from.
bool InjectMetaUIComponent(di::Container& container, engine::Component& component);

}  // namespace UI
