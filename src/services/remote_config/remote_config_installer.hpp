#pragma once

#include "platform/di/installer.hpp"
#include "platform/engine/asset.hpp"

namespace RemoteConfiguration {

class StubRemoteConfigLoader;

// Installs the SDK-backed remote configuration, made at start so it hears the dependency
// check's answer. The stub asset is kept for builds that bind it; these bindings do not.
class RemoteConfigInstaller : public engine::Asset, public di::Installer {
public:
    void InstallBindings(di::Container& container) override;
    void Fields(engine::FieldVisitor& visit) override;

    const StubRemoteConfigLoader* _configLoader = nullptr;
};

}  // namespace RemoteConfiguration
