/*
 * Binds what saving and loading need into the container, lists the installer's one asset field,
 * and offers two developer commands that call the save service directly.
 */
#include "save/storage_installer.hpp"

#include "frame/container_helper.hpp"
#include "platform/engine/field_visitor.hpp"
#include "save/contexts_to_save_model_service.hpp"
#include "save/entity_serialize_config_provider.hpp"
#include "save/file_operations.hpp"
#include "save/local_clock.hpp"
#include "save/storage_feature.hpp"
#include "save/store_scriptable_data_manager.hpp"

namespace Storage {

void StorageInstaller::InstallBindings(di::Container& container) {
    Core::Installers::ContainerHelper::BindScriptableSystems(container, _scriptableSystems);
    container.Bind<StoreScriptableDataManager>().AsSingle().NonLazy();
    container.Bind<EntitySerializeConfigProvider>().AsSingle().NonLazy();
    container.Bind<FileOperations>().AsSingle();
    // A host may give its own clock (a test's); the device's is the default.
    if (container.ResolveAll<ILocalClock>().empty()) {
        // The check sees only clocks bound earlier, so a host must bind its own before this
        // installer runs; one bound later would stand beside the default.
        container.Bind<ILocalClock>().To<SystemLocalClock>();
    }
    container.Bind<Core::BaseFeature>().To<StorageFeature>().NonLazy();
}

void StorageInstaller::Fields(engine::FieldVisitor& visit) {
    visit("_scriptableSystems", _scriptableSystems);
}

// The functions capture nothing and resolve the service when called, so the list can be built
// before a container exists.
std::vector<StorageInstaller::DebugFunction> StorageInstaller::DebugFunctions() {
    return {
        {"Save",
         [](di::Container& container) {
             container.Resolve<ContextsToSaveModelService>().Persist();
         }},
        {"Load",
         [](di::Container& container) { container.Resolve<ContextsToSaveModelService>().Load(); }},
    };
}

}  // namespace Storage
