#pragma once

#include "platform/di/deps.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"
#include "platform/rx/disposable.hpp"

class Contexts;

namespace rx {
class MessageBroker;
}

namespace Meta {
class ProductItem;
struct PurchaseSignal;
}  // namespace Meta

namespace UI {

class UIPrice;
class UIShop;

// A product button: shows the product's current price, and reads it again after every
// purchase of any product, since some prices grow with each one.
class UIProductItem : public engine::Component {
public:
    using ConstructDeps = di::Deps<Contexts, rx::MessageBroker>;
    void Construct(Contexts& contexts, rx::MessageBroker& broker);

    UIProductItem();

    const Meta::ProductItem* Item() const { return _item; }
    void TryPurchase();
    void UpdatePrice();
    void OnPurchase(const Meta::PurchaseSignal& signal);

    void Fields(engine::FieldVisitor& visit) override;

    const Meta::ProductItem* _item = nullptr;
    engine::WeakRef<UIPrice> _uiPrice;

protected:
    // The first activation: the subscription then lasts as long as the object, hidden or not.
    void Awake() override;

private:
    Contexts* _contexts = nullptr;
    rx::MessageBroker* _broker = nullptr;
    engine::WeakRef<UIShop> _uiShop;
    rx::Disposable _purchases;
};

}  // namespace UI
