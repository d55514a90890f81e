#pragma once

#include <vector>

#include "frame/scriptable_system.hpp"
#include "platform/di/installer.hpp"
#include "platform/engine/asset.hpp"

namespace Objectives::Scriptables {
class ObjectivesConfig;
}

namespace Objectives::Installers {

// Installs the objectives: the config, the asset-hosted systems (generator, complexity), the
// Objectives feature and the Objective context's event systems. The content is checked first:
// an unset config or list entry, or a template whose currency reward comes from income without
// a currency to collect, is refused with std::invalid_argument naming it.
class ObjectivesInstaller : public engine::Asset, public di::Installer {
public:
    void InstallBindings(di::Container& container) override;
    void Fields(engine::FieldVisitor& visit) override;

    const Scriptables::ObjectivesConfig* _objectivesConfig = nullptr;
    std::vector<const Core::ScriptableSystem*> _scriptableSystems;
};

}  // namespace Objectives::Installers
