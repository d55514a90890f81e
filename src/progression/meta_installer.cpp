/*
 * Checks its two required assets and the content, then binds the catalogue, the shop, the
 * asset-hosted systems and the feature. A failed check throws, which ends the installation at that
 * point.
 */
#include "progression/meta_installer.hpp"

#include <stdexcept>

#include "frame/container_helper.hpp"
#include "gen/contexts.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/l10n/localisation_table.hpp"
#include "platform/rx/message_broker.hpp"
#include "progression/loot/items_provider_config.hpp"
#include "progression/meta_content_check.hpp"
#include "progression/meta_feature.hpp"
#include "progression/shop/shop_config.hpp"

namespace Meta {

void MetaInstaller::InstallBindings(di::Container& container) {
    if (_itemsProvider == nullptr) {
        throw std::invalid_argument("MetaInstaller \"" + id() +
                                    "\": field _itemsProvider is not set");
    }
    if (_shop == nullptr) {
        throw std::invalid_argument("MetaInstaller \"" + id() + "\": field _shop is not set");
    }
    // Must follow the null tests, because it dereferences _itemsProvider, and must precede the
    // first bind, so that refused content leaves none of these bindings in the container.
    MetaContentCheck::Check(container.Resolve<engine::Engine>().assets(), *_itemsProvider,
                            _scriptableSystems);

    container.BindInterfacesAndSelfTo<ItemsProviderConfig>().FromCopyOf(*_itemsProvider).NonLazy();
    container.BindInterfacesAndSelfTo<ShopConfig>().FromCopyOf(*_shop).NonLazy();
    Core::Installers::ContainerHelper::BindScriptableSystems(container, _scriptableSystems);
    container.Bind<Core::BaseFeature>().To<MetaFeature>().NonLazy();
}

// These names are also quoted in the error texts above, so change them together.
void MetaInstaller::Fields(engine::FieldVisitor& visit) {
    visit("_itemsProvider", _itemsProvider);
    visit("_shop", _shop);
    visit("_scriptableSystems", _scriptableSystems);
}

}  // namespace Meta
