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

namespace Storage {

// Registers the save game's scene component ("StoreDataTrigger") and installer asset
// ("StorageInstaller") under their class names, so scene and asset files can name them.
void RegisterStorageTypes(engine::AssetTypeRegistry& assets, engine::ComponentRegistry& components);

// Method injection of the save game's scene component, for a scene injector that meets
// components by their base class. False for any other component.
bool InjectStorageComponent(di::Container& container, engine::Component& component);
// The injection for its class, as a scene injector keeps it per class; none for any other.
Core::Injection StorageInjectionFor(engine::Component& component);

}  // namespace Storage
