/*
 * Wires the tavern's core into the container in one ordered pass. The configuration is checked
 * first, then the contexts root is bound, then providers, systems and features, and the
 * event-system groups come last. The root has to be bound before the groups, because they are
 * resolved on the spot and their constructor takes it. The asset fields that Fields visits decide
 * what is bound: a null provider is skipped, while a null configuration stops the install.
 */
#include "frame/core_installer.hpp"

#include <stdexcept>
#include <type_traits>

#include "frame/container_helper.hpp"
#include "frame/core_event_system_groups.hpp"
#include "frame/feature.hpp"
#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "gen/event_systems.hpp"
#include "gen/game.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/player_prefs.hpp"
#include "tavern/core_config.hpp"
#include "tavern/core_feature.hpp"
#include "tavern/providers/assortment_provider.hpp"
#include "tavern/providers/currency_provider_scriptable.hpp"

namespace Core::Installers {

void CoreInstaller::InstallBindings(di::Container& container) {
    // Tested before anything is bound or changed, since the configuration is dereferenced further
    // down.
    if (_coreConfig == nullptr) {
        throw std::invalid_argument("CoreInstaller: _coreConfig is not set");
    }
    container.Resolve<engine::Engine>().application().SetTargetFrameRate(_fixedFPS);

    Contexts& contexts = Contexts::sharedInstance();
    container.Bind<Contexts>().FromInstance(contexts).NonLazy();

    if (_currencyProviderScriptable != nullptr) {
        container.BindInterfacesAndSelfTo<Scriptables::CurrencyProviderScriptable>()
            .FromCopyOf(*_currencyProviderScriptable)
            .NonLazy();
    }
    container.Bind<Scriptables::CoreConfig>().FromInstance(*_coreConfig).NonLazy();
    // The Game context is given the asset pointer itself, so code that has only the contexts can
    // reach the constants without the container.
    contexts.game().ReplaceCoreConfig(_coreConfig);
    if (_assortmentProvider != nullptr) {
        container.Bind<Services::IAssortmentProvider>().FromCopyOf(*_assortmentProvider).NonLazy();
    }

    // Plain systems need no asset and are bound straight from the registry; those hosted in assets
    // follow from the configured list.
    for (const SystemClass* system : SystemRegistry::Game().PlainSystems()) {
        system->bindSingle(container);
    }
    ContainerHelper::BindScriptableSystems(container, _coreScriptableSystems);
    container.Bind<BaseFeature>().To<CoreFeature>().NonLazy();

    // A single instance matters here: BindFeatures binds the members of this very object as
    // features, so the container must keep it rather than make another.
    container.Bind<CoreEventSystemGroups>().AsSingle();
    container.Resolve<CoreEventSystemGroups>().BindFeatures(container);
}

void CoreInstaller::CleanupPlayerData(engine::PlayerPrefs& prefs) const {
    prefs.DeleteAll();
}

void CoreInstaller::Fields(engine::FieldVisitor& visit) {
    visit("_fixedFPS", _fixedFPS);
    visit("_currencyProviderScriptable", _currencyProviderScriptable);
    // The tuning constants are read from asset files once they are an asset class.
    if constexpr (std::is_base_of_v<engine::Object, Scriptables::CoreConfig>) {
        // While CoreConfig does not derive from engine::Object this visit is left out, and
        // `_coreConfig` has to be set in code before InstallBindings, which throws on null.
        visit("_coreConfig", _coreConfig);
    }
    visit("_assortmentProvider", _assortmentProvider);
    visit("_coreScriptableSystems", _coreScriptableSystems);
}

}  // namespace Core::Installers
