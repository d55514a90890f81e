#pragma once

#include "frame/injection.hpp"

namespace engine {
class AssetTypeRegistry;
class Component;
class ComponentRegistry;
}  // namespace engine

namespace Ads {

// Registers the ads, analytics and remote-configuration scene components and assets under
// their class names, so scene and asset files can name them.
void RegisterServicesTypes(engine::AssetTypeRegistry& assets,
                           engine::ComponentRegistry& components);

// The method injection for `component`'s class when it is one of those scene components, for
// a scene injector that meets components by their base class and keeps it per class; none
// for any other.
Core::Injection ServicesInjectionFor(engine::Component& component);

}  // namespace Ads
