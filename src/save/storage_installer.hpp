#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "frame/scriptable_system.hpp"
#include "platform/di/installer.hpp"
#include "platform/engine/asset.hpp"

namespace Storage {

// Installs the save game: its asset-hosted systems, the asset registry (filled from the
// engine's asset database when the container starts), the save table, the disk and the
// device clock the save service uses, and the Storage feature. The save service and the
// Loaded cleanup are plain systems, bound with all others by the core installer.
class StorageInstaller : public engine::Asset, public di::Installer {
public:
    using DebugFunction = std::pair<std::string, std::function<void(di::Container&)>>;

    void InstallBindings(di::Container& container) override;
    void Fields(engine::FieldVisitor& visit) override;

    // The developer commands "Save" (writes the current state now) and "Load" (loads the save
    // file now); they bypass the trigger's lock, not the save service's own refusals.
    static std::vector<DebugFunction> DebugFunctions();

    std::vector<const Core::ScriptableSystem*> _scriptableSystems;
};

}  // namespace Storage
