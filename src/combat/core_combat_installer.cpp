#include "combat/core_combat_installer.hpp"

#include <stdexcept>

#include "combat/core_combat_feature.hpp"
#include "combat/levels/levels_provider_config.hpp"
#include "frame/container_helper.hpp"
#include "platform/di/container.hpp"
#include "platform/engine/field_visitor.hpp"

namespace CoreCombat::Installers {

void CoreCombatInstaller::InstallBindings(di::Container& container) {
    if (_levelsProviderConfig == nullptr) {
        throw std::invalid_argument("CoreCombatInstaller: _levelsProviderConfig is not set");
    }
    // A graph a run could not walk stops the start rather than a run.
    _levelsProviderConfig->CheckGraph();
    Core::Installers::ContainerHelper::BindScriptableSystems(container, _scriptableSystems);
    container.Bind<ILevelsProvider>().FromInstance(*_levelsProviderConfig).NonLazy();
    container.Bind<Core::BaseFeature>().To<CoreCombatFeature>().NonLazy();
}

void CoreCombatInstaller::Fields(engine::FieldVisitor& visit) {
    visit("_levelsProviderConfig", _levelsProviderConfig);
    visit("_scriptableSystems", _scriptableSystems);
}

}  // namespace CoreCombat::Installers
