#include "frame/core_installer.hpp"

#include <stdexcept>
#include <type_traits>

#include "frame/container_helper.hpp"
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

namespace {

// The core's event-system groups, made with the contexts root and owned by the container.
// They are made here because a group's constructor needs the root and states no injection.
struct CoreEventSystemGroups {
    using Inject = di::Deps<Contexts>;
    explicit CoreEventSystemGroups(Contexts& contexts)
        : game(contexts),
          unit(contexts),
          placement(contexts),
          inventory(contexts),
          player(contexts),
          command(contexts) {}

    GameEventSystems game;
    UnitEventSystems unit;
    PlacementEventSystems placement;
    InventoryEventSystems inventory;
    PlayerEventSystems player;
    CommandEventSystems command;
};

}  // namespace

void CoreInstaller::InstallBindings(di::Container& container) {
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
    contexts.game().ReplaceCoreConfig(_coreConfig);
    if (_assortmentProvider != nullptr) {
        container.Bind<Services::IAssortmentProvider>().FromCopyOf(*_assortmentProvider).NonLazy();
    }

    for (const SystemClass* system : SystemRegistry::Game().PlainSystems()) {
        system->bindSingle(container);
    }
    ContainerHelper::BindScriptableSystems(container, _coreScriptableSystems);
    container.Bind<BaseFeature>().To<CoreFeature>().NonLazy();

    // In this order they run last in Late.
    container.Bind<CoreEventSystemGroups>().AsSingle();
    CoreEventSystemGroups& groups = container.Resolve<CoreEventSystemGroups>();
    container.Bind<Feature>().FromInstance(groups.game).NonLazy();
    container.Bind<Feature>().FromInstance(groups.unit).NonLazy();
    container.Bind<Feature>().FromInstance(groups.placement).NonLazy();
    container.Bind<Feature>().FromInstance(groups.inventory).NonLazy();
    container.Bind<Feature>().FromInstance(groups.player).NonLazy();
    container.Bind<Feature>().FromInstance(groups.command).NonLazy();
}

void CoreInstaller::CleanupPlayerData(engine::PlayerPrefs& prefs) const {
    prefs.DeleteAll();
}

void CoreInstaller::Fields(engine::FieldVisitor& visit) {
    visit("_fixedFPS", _fixedFPS);
    visit("_currencyProviderScriptable", _currencyProviderScriptable);
    // The tuning constants are read from asset files once they are an asset class.
    if constexpr (std::is_base_of_v<engine::Object, Scriptables::CoreConfig>) {
        visit("_coreConfig", _coreConfig);
    }
    visit("_assortmentProvider", _assortmentProvider);
    visit("_coreScriptableSystems", _coreScriptableSystems);
}

}  // namespace Core::Installers
