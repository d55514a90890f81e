/*
 * Links a product button to the shop panel and to purchase messages. Awake finds the panel, draws
 * the price and subscribes to purchases, each of which draws the price again; a tap is passed on
 * to the panel, which decides whether to buy.
 */
#include "ui/meta/shop/ui_product_item.hpp"

#include "gen/contexts.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/rx/message_broker.hpp"
#include "progression/shop/product_item.hpp"
#include "progression/shop/purchase_signal.hpp"
#include "ui/meta/shop/ui_shop.hpp"
#include "ui/widgets/ui_price.hpp"

namespace UI {

UIProductItem::UIProductItem() {
    AddMessageHandler("TryPurchase", [this] { TryPurchase(); });
}

void UIProductItem::Construct(Contexts& contexts, rx::MessageBroker& broker) {
    _contexts = &contexts;
    _broker = &broker;
}

void UIProductItem::Awake() {
    _uiShop = engine::WeakRef<UIShop>(engine().FindObjectOfType<UIShop>(true));
    UpdatePrice();
    // Construct has to run before Awake: with no broker here the price would never follow later
    // purchases.
    if (_broker != nullptr) {
        _purchases = _broker->Receive<Meta::PurchaseSignal>(
            [this](const Meta::PurchaseSignal& signal) { OnPurchase(signal); });
    }
}

void UIProductItem::UpdatePrice() {
    UIPrice* price = _uiPrice.get();
    // The price is computed from the contexts, so it is read anew on each call and not cached.
    if (price != nullptr && _item != nullptr && _contexts != nullptr) {
        price->Setup(_item->Price(*_contexts));
    }
}

void UIProductItem::OnPurchase(const Meta::PurchaseSignal& /*signal*/) {
    UpdatePrice();
}

void UIProductItem::TryPurchase() {
    UIShop* shop = _uiShop.get();
    if (shop != nullptr && _item != nullptr) {
        shop->TryPurchase(*_item);
    }
}

void UIProductItem::Fields(engine::FieldVisitor& visit) {
    visit("_item", _item);
    visit("_uiPrice", _uiPrice);
}

}  // namespace UI
