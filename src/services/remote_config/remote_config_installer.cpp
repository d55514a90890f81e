/*
 * Binds the configuration interface to the SDK-backed loader and exposes the stub asset reference
 * to the field visitor.
 */
#include "services/remote_config/remote_config_installer.hpp"

#include "platform/di/container.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/rx/message_broker.hpp"
#include "platform/sdk/analytics_sdk.hpp"
#include "services/remote_config/firebase_remote_config_loader.hpp"
#include "services/remote_config/stub_remote_config_loader.hpp"

namespace RemoteConfiguration {

void RemoteConfigInstaller::InstallBindings(di::Container& container) {
    // NonLazy creates the loader without waiting for someone to ask for it; one made later could
    // subscribe after the dependency signal had passed.
    container.Bind<IRemoteConfigLoader>().To<FirebaseRemoteConfigLoader>().NonLazy();
}

void RemoteConfigInstaller::Fields(engine::FieldVisitor& visit) {
    visit("_configLoader", _configLoader);
}

}  // namespace RemoteConfiguration
