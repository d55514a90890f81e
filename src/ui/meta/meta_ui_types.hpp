#pragma once

#include "frame/injection.hpp"

namespace engine {
class Component;
class ComponentRegistry;
}  // namespace engine

namespace UI {

// The card, inventory, fusion, reveal, puzzle and shop screens' scene components, registered
// for the scene files.
void RegisterMetaUITypes(engine::ComponentRegistry& components);

// The injection for `component`'s class when it is one of those screens' components, else
// none. Asked before the generic lists, which some of them derive from.
Core::Injection MetaUIInjectionFor(engine::Component& component);

}  // namespace UI
