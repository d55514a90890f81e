/*
 * Makes the save game's types known by name to the engine's registries and supplies the injection
 * for its one scene component. Both injection functions go through StorageInjectionFor, so they
 * agree on which class is handled.
 */
#include "save/storage_types.hpp"

#include "frame/inject_as.hpp"
#include "platform/di/container.hpp"
#include "platform/engine/asset_type_registry.hpp"
#include "platform/engine/component_registry.hpp"
#include "save/contexts_to_save_model_service.hpp"
#include "save/storage_installer.hpp"
#include "save/store_data_trigger.hpp"
#include "tavern/systems/offline/offline_revenue_types.hpp"

namespace Storage {

void RegisterStorageTypes(engine::AssetTypeRegistry& assets,
                          engine::ComponentRegistry& components) {
    // These strings are what scene and asset files refer to, so changing one breaks the files that
    // already use it.
    components.Register<StoreDataTrigger>("StoreDataTrigger");
    assets.Register<StorageInstaller>("StorageInstaller");
    // The installer's list of asset-hosted systems names the offline revenue.
    Systems::RegisterOfflineRevenueTypes(assets);
}

Core::Injection StorageInjectionFor(engine::Component& component) {
    return Core::InjectionFor<StoreDataTrigger>(component);
}

bool InjectStorageComponent(di::Container& container, engine::Component& component) {
    return Core::InjectBy(StorageInjectionFor(component), container, component);
}

}  // namespace Storage
