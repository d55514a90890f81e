#pragma once

#include "progression/shop/product_item.hpp"

class LootItem;

namespace Meta {

// A product that grants a loot item. With `_useIncreasedPrice` every purchase raises the price
// to the next step, base × max(`_expBase`^n, n) for step n = 2, 3, ...; the price lives on the
// loot's Game entity, so products selling the same loot share it.
class LootProductItem : public ProductItem {
public:
    void Fields(engine::FieldVisitor& visit) override;

    PriceInfo Price(Contexts& contexts) const override;
    void OnPurchase(Contexts& contexts, PlayerEntity& player,
                    engine::Engine& engine) const override;

    const LootItem* Item() const { return _item; }

private:
    void RaisePrice(Contexts& contexts) const;

    const LootItem* _item = nullptr;
    bool _useIncreasedPrice = false;
    double _expBase = 1.0;
};

}  // namespace Meta
