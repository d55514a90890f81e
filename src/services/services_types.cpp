#include "services/services_types.hpp"

#include "frame/inject_as.hpp"
#include "platform/engine/asset_type_registry.hpp"
#include "platform/engine/component_registry.hpp"
#include "services/ads/stub_ad_items_manager.hpp"
#include "services/analytics/i_event_logger.hpp"

namespace Ads {

void RegisterServicesTypes(engine::AssetTypeRegistry& /*assets*/,
                           engine::ComponentRegistry& components) {
    components.Register<StubAdItemsManager>("StubAdItemsManager");
}

bool InjectServicesComponent(di::Container& container, engine::Component& component) {
    using Core::InjectAs;
    return InjectAs<StubAdItemsManager>(container, component);
}

}  // namespace Ads
