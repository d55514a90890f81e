/*
 * Wires the ads into a container. The manager asset is checked first, so a missing or
 * misconfigured one throws while the container is still untouched; the bindings follow.
 */
#include "services/ads/ads_installer.hpp"

#include <stdexcept>

#include "frame/base_feature.hpp"
#include "frame/container_helper.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/sdk/ad_network.hpp"
#include "services/ads/admob_ad_items_manager.hpp"
#include "services/ads/ads_feature.hpp"
#include "services/analytics/i_event_logger.hpp"

namespace Ads {

void AdsInstaller::InstallBindings(di::Container& container) {
    // Both Validate and the copy binding below dereference the asset, so an unset field must stop
    // here, with the installer's id in the text.
    if (_admobAdItemsManager == nullptr) {
        throw std::invalid_argument("AdsInstaller \"" + id() +
                                    "\": field _admobAdItemsManager is not set");
    }
    _admobAdItemsManager->Validate();
    Core::Installers::ContainerHelper::BindScriptableSystems(container, _scriptableSystems);
    container.BindInterfacesAndSelfTo<AdmobAdItemsManager>().FromCopyOf(*_admobAdItemsManager);
    container.Bind<Core::BaseFeature>().To<AdsFeature>().NonLazy();
}

void AdsInstaller::Fields(engine::FieldVisitor& visit) {
    visit("_scriptableSystems", _scriptableSystems);
    visit("_admobAdItemsManager", _admobAdItemsManager);
}

}  // namespace Ads
