#pragma once

#include <vector>

#include "frame/scriptable_system.hpp"
#include "platform/di/installer.hpp"
#include "platform/engine/asset.hpp"

namespace Ads {

class AdmobAdItemsManager;

// Installs the ads: the asset-hosted systems, the network-backed ads service (a copy of the
// manager asset, made when first needed, bound as IAdItemsManager and as itself) and the ADS
// feature. Refuses a manager asset with unknown uses before binding anything.
//
// The service resolves Analytics::IEventLogger, sdk::AdNetwork and engine::Engine from the
// container chain.
class AdsInstaller : public engine::Asset, public di::Installer {
public:
    void InstallBindings(di::Container& container) override;
    void Fields(engine::FieldVisitor& visit) override;

    std::vector<const Core::ScriptableSystem*> _scriptableSystems;
    const AdmobAdItemsManager* _admobAdItemsManager = nullptr;
};

}  // namespace Ads
