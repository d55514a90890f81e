#pragma once

namespace di {
class Container;
}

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

// Method injection of those scene components, for a scene injector that meets components by
// their base class. False for any other component.
bool InjectServicesComponent(di::Container& container, engine::Component& component);

}  // namespace Ads
