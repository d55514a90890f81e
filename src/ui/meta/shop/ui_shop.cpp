/*
 * Carries out the shop panel's actions, reached by direct calls or by the two messages registered
 * in the constructor. Buying goes to the shop service after a check for products already stored, a
 * description is published as a notice for the Main context, and scrolling tweens the vertical
 * position of the list content. Construct supplies the services these actions depend on.
 */
#include "ui/meta/shop/ui_shop.hpp"

#include "frame/notify_signal.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/l10n/localisation_table.hpp"
#include "platform/rx/message_broker.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/selectable.hpp"
#include "progression/shop/i_shop.hpp"
#include "progression/shop/product_item.hpp"
#include "ui/meta/meta_message_argument.hpp"
#include "ui/meta/meta_texts.hpp"
#include "ui/meta/shop/ui_product_item.hpp"

namespace UI {

namespace {
constexpr float kScrollSeconds = 0.5f;
}

UIShop::UIShop() {
    AddMessageHandler("ShowItemDescription", [this](const std::any& argument) {
        if (const UIProductItem* item = MessageArgument<UIProductItem>(argument)) {
            ShowItemDescription(*item);
        }
    });
    AddMessageHandler("ScrollToItem", [this](const std::any& argument) {
        if (const ui::RectTransform* rect = MessageArgument<ui::RectTransform>(argument)) {
            ScrollToItem(*rect);
        }
    });
}

void UIShop::Construct(Meta::IShop& shop, rx::MessageBroker& broker,
                       const l10n::LocalisationTable& texts, tween::TweenManager& tweens) {
    _shop = &shop;
    _broker = &broker;
    _texts = &texts;
    _tweens = &tweens;
}

void UIShop::TryPurchase(const Meta::ProductItem& product) {
    // A product sold once hides when its record is seen, later in the frame: a second tap
    // before then would buy it again.
    if (_shop != nullptr && !(product.IsStorable() && _shop->HasStoredItem(product))) {
        // Reached for products that are not storable on every tap, and for storable ones while the
        // shop has no record of them.
        _shop->TryPurchase(product);
    }
}

void UIShop::ShowItemDescription(const UIProductItem& item) {
    const Meta::ProductItem* product = item.Item();
    if (product == nullptr || _broker == nullptr) {
        return;
    }
    // No callbacks are set, so the notice box hides its cancel button and a click on success just
    // closes it.
    Core::Signals::NotifySignal notice;
    notice.Context = Core::Signals::NotifyContext::Main;
    // The texts are dereferenced without a check of their own: Construct sets them together with
    // the broker tested above.
    notice.Title = product->ViewName(*_texts).value_or("");
    notice.ViewText = MetaTexts::Text(*_texts, product->ViewDescriptionId());
    notice.SuccessText = "Done";
    _broker->Publish(notice);
}

void UIShop::ScrollToItem(const ui::RectTransform& itemRect) {
    ui::ScrollRect* scroll = _scrollRect.get();
    ui::RectTransform* content = scroll != nullptr ? scroll->content.get() : nullptr;
    if (content == nullptr || _tweens == nullptr) {
        return;
    }
    // Going through world space gives the entry's origin in the content's own coordinates, however
    // deeply the entry is nested.
    const glm::vec2 local = content->InverseTransformPoint(itemRect.TransformPoint({0, 0}));
    const float referenceHeight =
        _canvasScaler.get() != nullptr ? _canvasScaler.get()->referenceResolution.y : 0.0f;
    // Entries lower in the list have a smaller y, so the content moves up by that distance less
    // half the reference height. With an entry at y -1500 and a height of 1920 the target is 1500
    // - 960 = 540.
    const float target = -local.y - referenceHeight * 0.5f;
    // The tween outlives this call, so it holds the content weakly and its setter does nothing
    // once the content is gone.
    engine::WeakRef<ui::RectTransform> moved(content);
    _tweens
        ->To<float>(
            [moved] { return moved.get() != nullptr ? moved.get()->localPosition().y : 0.0f; },
            [moved](float y) {
                if (ui::RectTransform* rect = moved.get()) {
                    glm::vec3 position = rect->localPosition();
                    position.y = y;
                    rect->SetLocalPosition(position);
                }
            },
            target, kScrollSeconds)
        ->SetTarget(*content);
}

void UIShop::Fields(engine::FieldVisitor& visit) {
    visit("_scrollRect", _scrollRect);
    visit("_canvasScaler", _canvasScaler);
}

}  // namespace UI
