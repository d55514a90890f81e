#pragma once

#include <vector>

#include "frame/scriptable_system.hpp"
#include "platform/di/installer.hpp"
#include "platform/engine/asset.hpp"

namespace UI {

class IconViewProvider;

// Installs the interface: its asset-hosted systems, the UI feature, and the icon view factory
// from a copy of the IconViewProvider asset.
class UIInstaller : public engine::Asset, public di::Installer {
public:
    void InstallBindings(di::Container& container) override;
    void Fields(engine::FieldVisitor& visit) override;

    const IconViewProvider* _iconViewProvider = nullptr;
    std::vector<const Core::ScriptableSystem*> _uiScriptableSystems;
};

}  // namespace UI
