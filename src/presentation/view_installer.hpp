#pragma once

#include <vector>

#include "frame/scriptable_system.hpp"
#include "platform/di/installer.hpp"
#include "platform/engine/asset.hpp"

namespace View::Installers {

// Installs the presentation: copies of its asset-hosted systems, then its feature.
class ViewInstaller : public engine::Asset, public di::Installer {
public:
    void InstallBindings(di::Container& container) override;
    void Fields(engine::FieldVisitor& visit) override;

    std::vector<const Core::ScriptableSystem*> _viewScriptableSystems;
};

}  // namespace View::Installers
