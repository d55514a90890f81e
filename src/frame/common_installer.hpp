#pragma once

#include "platform/di/installer.hpp"
#include "platform/engine/asset.hpp"

namespace Core::Installers {

// Installs the frame's own feature and starts the platform SDKs: the social SDK, the
// app-services core, and the analytics dependency check, whose success (status 0) binds the
// SDK's default app and publishes FirebaseFixDependenciesSignal, on the main thread.
//
// Resolves from the container chain: engine::Engine (its main-thread dispatcher),
// sdk::SocialSdk, sdk::AppServicesCore, sdk::AnalyticsSdk, and, when the check answers,
// rx::MessageBroker.
class CommonInstaller : public engine::Asset, public di::Installer {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace Core::Installers
