#pragma once

#include <vector>

#include "frame/scriptable_system.hpp"
#include "platform/di/installer.hpp"
#include "platform/engine/asset.hpp"

namespace CoreAbilities::Installers {

// Installs the abilities: binds copies of their asset-hosted systems (what defending does
// among them), then the abilities' feature.
class CoreAbilitiesInstaller : public engine::Asset, public di::Installer {
public:
    void InstallBindings(di::Container& container) override;
    void Fields(engine::FieldVisitor& visit) override;

    std::vector<const Core::ScriptableSystem*> _scriptableSystems;
};

}  // namespace CoreAbilities::Installers
