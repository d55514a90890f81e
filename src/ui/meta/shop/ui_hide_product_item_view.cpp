/*
 * Shows or hides a shop entry by asking the shop whether its product is stored, each time an
 * observer on the local player's key-value storage fires.
 */
#include "ui/meta/shop/ui_hide_product_item_view.hpp"

#include "frame/group_observer_extensions.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "progression/shop/i_shop.hpp"
#include "progression/shop/product_item.hpp"

namespace UI {

void UIHideProductItemView::Construct(Contexts& contexts, Meta::IShop& shop) {
    _shop = &shop;
    _observer = Common::GroupObserverExtensions::CreateUpdateObserver(
        contexts.player(),
        PlayerMatcher::AllOf({PlayerMatcher::Local(), PlayerMatcher::KeyValueStorage()}));
    _observer->Subscribe([this](PlayerEntity* player) { OnLocalPlayer(*player); }, lifetime());
}

void UIHideProductItemView::OnLocalPlayer(PlayerEntity& /*player*/) {
    // The player argument is just the signal to look again; the answer comes from the shop.
    // Without a shop or product the object keeps its current active state.
    if (_shop != nullptr && _productItem != nullptr) {
        gameObject().SetActive(!_shop->HasStoredItem(*_productItem));
    }
}

void UIHideProductItemView::Fields(engine::FieldVisitor& visit) {
    visit("_productItem", _productItem);
}

}  // namespace UI
