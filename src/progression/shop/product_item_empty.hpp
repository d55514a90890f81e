#pragma once

#include "progression/shop/product_item.hpp"

namespace Meta {

// A product that grants nothing itself: the screens that listen for its PurchaseSignal apply
// what it stands for (a bonus).
class ProductItemEmpty : public ProductItem {
public:
    void OnPurchase(Contexts& /*contexts*/, PlayerEntity& /*player*/,
                    engine::Engine& /*engine*/) const override {}
};

}  // namespace Meta
