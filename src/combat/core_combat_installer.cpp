#include "combat/core_combat_installer.hpp"

#include <stdexcept>

#include "combat/core_combat_feature.hpp"
#include "combat/levels/levels_provider_config.hpp"
#include "combat/zone_config.hpp"
#include "frame/container_helper.hpp"
#include "platform/di/container.hpp"
#include "platform/engine/asset_database.hpp"
#include "platform/engine/asset_error.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/field_visitor.hpp"

namespace CoreCombat::Installers {

namespace {

// A zone's battles load its scene beside the tavern; a name no scene has would fail at the
// first battle, mid-run.
void CheckScenes(const LevelsProviderConfig& levels, const engine::AssetDatabase& assets) {
    for (const ILevelsProviderItem* item : levels.Zones()) {
        const ZoneConfig& zone = *item->Zone();
        if (assets.FindScene(zone.SceneName()) == nullptr) {
            throw engine::AssetError(
                std::string(assets.FileOf(zone)), "_sceneName",
                "zone \"" + zone.id() + "\": no scene named \"" + zone.SceneName() + "\"");
        }
    }
}

}  // namespace

void CoreCombatInstaller::InstallBindings(di::Container& container) {
    if (_levelsProviderConfig == nullptr) {
        throw std::invalid_argument("CoreCombatInstaller: _levelsProviderConfig is not set");
    }
    // A graph a run could not walk stops the start rather than a run.
    _levelsProviderConfig->CheckGraph();
    CheckScenes(*_levelsProviderConfig, container.Resolve<engine::Engine>().assets());
    Core::Installers::ContainerHelper::BindScriptableSystems(container, _scriptableSystems);
    container.Bind<ILevelsProvider>().FromInstance(*_levelsProviderConfig).NonLazy();
    container.Bind<Core::BaseFeature>().To<CoreCombatFeature>().NonLazy();
}

void CoreCombatInstaller::Fields(engine::FieldVisitor& visit) {
    visit("_levelsProviderConfig", _levelsProviderConfig);
    visit("_scriptableSystems", _scriptableSystems);
}

}  // namespace CoreCombat::Installers
