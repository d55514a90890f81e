#pragma once

#include <vector>

#include "frame/scriptable_system.hpp"
#include "platform/di/installer.hpp"
#include "platform/engine/asset.hpp"

class LevelsProviderConfig;

namespace CoreCombat::Installers {

// Installs the dungeon: checks the level graph, then binds copies of its asset-hosted systems,
// the graph as the ILevelsProvider, and its feature, in this order.
class CoreCombatInstaller : public engine::Asset, public di::Installer {
public:
    // Raises std::invalid_argument when _levelsProviderConfig is not set, and engine::AssetError
    // for a graph that does not hold together or a zone of it whose scene is not loaded.
    void InstallBindings(di::Container& container) override;
    void Fields(engine::FieldVisitor& visit) override;

    const LevelsProviderConfig* _levelsProviderConfig = nullptr;
    std::vector<const Core::ScriptableSystem*> _scriptableSystems;
};

}  // namespace CoreCombat::Installers
