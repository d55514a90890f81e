#pragma once

#include <vector>

#include "platform/di/installer.hpp"
#include "platform/engine/asset.hpp"

namespace Core {
class ScriptableSystem;
}

namespace Tutorial {

// Installs the tutorial: its asset-hosted systems and the overlay as tasks find it (the first
// UITutorial of the scene, looked up when first asked for).
class TutorialInstaller : public engine::Asset, public di::Installer {
public:
    void InstallBindings(di::Container& container) override;
    void Fields(engine::FieldVisitor& visit) override;

    std::vector<const Core::ScriptableSystem*> _scriptableSystems;
};

}  // namespace Tutorial
