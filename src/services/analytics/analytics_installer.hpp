#pragma once

#include "platform/di/installer.hpp"
#include "platform/engine/asset.hpp"

namespace Analytics {

// Installs the analytics: IEventLogger is the composite logger (made at start), which holds
// the attribution logger, bound under the identifier "supported" for it alone; and the
// Analytics feature. Resolves sdk::AttributionSdk, engine::Engine and the remote
// configuration's loader from the container chain.
class AnalyticsInstaller : public engine::Asset, public di::Installer {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace Analytics
