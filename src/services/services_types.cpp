/*
 * Makes the ads, analytics and remote configuration types known to the engine's registries and
 * supplies the injection for the components among them. Registration pairs a type with its name,
 * and ServicesInjectionFor covers the same component types that RegisterServicesTypes registers.
 */
#include "services/services_types.hpp"

#include "frame/inject_as.hpp"
#include "gen/contexts.hpp"
#include "platform/engine/asset_type_registry.hpp"
#include "platform/engine/component_registry.hpp"
#include "platform/engine/engine.hpp"
#include "save/local_clock.hpp"
#include "services/ads/admob_ad_items_manager.hpp"
#include "services/ads/ads_installer.hpp"
#include "services/ads/i_ad_items_manager.hpp"
#include "services/ads/stub_ad_items_manager.hpp"
#include "services/ads/ui_ad_reward_loot_item.hpp"
#include "services/analytics/analytics_installer.hpp"
#include "services/analytics/i_event_logger.hpp"
#include "services/analytics/level_step_logging.hpp"
#include "services/remote_config/remote_config_installer.hpp"
#include "services/remote_config/stub_remote_config_loader.hpp"

namespace Ads {

// Components and assets go to separate registries. Each name is the class name without its
// namespace, so renaming a class does not change the string by itself.
void RegisterServicesTypes(engine::AssetTypeRegistry& assets,
                           engine::ComponentRegistry& components) {
    components.Register<StubAdItemsManager>("StubAdItemsManager");
    components.Register<UIAdRewardLootItem>("UIAdRewardLootItem");
    assets.Register<AdmobAdItemsManager>("AdmobAdItemsManager");
    assets.Register<AdsInstaller>("AdsInstaller");
    components.Register<Analytics::LevelStepLogging>("LevelStepLogging");
    assets.Register<Analytics::AnalyticsInstaller>("AnalyticsInstaller");
    assets.Register<RemoteConfiguration::StubRemoteConfigLoader>("StubRemoteConfigLoader");
    assets.Register<RemoteConfiguration::RemoteConfigInstaller>("RemoteConfigInstaller");
}

// The type list repeats the three components registered above, so a new component that needs
// injection has to be added in both places. The asset types do not belong here, as the parameter
// is a component.
Core::Injection ServicesInjectionFor(engine::Component& component) {
    return Core::InjectionFor<StubAdItemsManager, UIAdRewardLootItem, Analytics::LevelStepLogging>(
        component);
}

}  // namespace Ads
