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

namespace View {

// Registers the presentation's scene components and configuration assets under their class
// names, so scene, template and asset files can name them.
void RegisterPresentationTypes(engine::AssetTypeRegistry& assets,
                               engine::ComponentRegistry& components);

// Method injection of a presentation scene component (its Construct, from `container`), for a
// scene injector that meets components by their base class. False for a component that is
// not the presentation's or needs no injection.
bool InjectPresentationComponent(di::Container& container, engine::Component& component);
// The injection for its class, as a scene injector keeps it per class; none when it has none.
Core::Injection PresentationInjectionFor(engine::Component& component);

}  // namespace View
