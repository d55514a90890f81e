#pragma once

#include "platform/di/deps.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"

namespace l10n {
class LocalisationTable;
}
namespace rx {
class MessageBroker;
}
namespace tween {
class TweenManager;
}
namespace ui {
class CanvasScaler;
class RectTransform;
class ScrollRect;
}  // namespace ui

namespace Meta {
class IShop;
class ProductItem;
}  // namespace Meta

namespace UI {

class UIProductItem;

// The shop panel: buys products through the shop service, shows a product's description in
// the modal notice, and scrolls its list to an entry.
class UIShop : public engine::Component {
public:
    using ConstructDeps =
        di::Deps<Meta::IShop, rx::MessageBroker, l10n::LocalisationTable, tween::TweenManager>;
    void Construct(Meta::IShop& shop, rx::MessageBroker& broker,
                   const l10n::LocalisationTable& texts, tween::TweenManager& tweens);

    UIShop();

    void TryPurchase(const Meta::ProductItem& product);
    void ShowItemDescription(const UIProductItem& item);
    void ScrollToItem(const ui::RectTransform& itemRect);

    void Fields(engine::FieldVisitor& visit) override;

    engine::WeakRef<ui::ScrollRect> _scrollRect;
    engine::WeakRef<ui::CanvasScaler> _canvasScaler;

private:
    Meta::IShop* _shop = nullptr;
    rx::MessageBroker* _broker = nullptr;
    const l10n::LocalisationTable* _texts = nullptr;
    tween::TweenManager* _tweens = nullptr;
};

}  // namespace UI
