#pragma once

#include <vector>

#include "progression/shop/product_item.hpp"

class LootItem;

namespace Meta {

// A product that grants several loot items, one grant: one generator, each loot its own take
// with its own loot event.
class BundleProduct : public ProductItem {
public:
    void Fields(engine::FieldVisitor& visit) override;
    void OnPurchase(Contexts& contexts, PlayerEntity& player,
                    engine::Engine& engine) const override;

private:
    std::vector<const LootItem*> _loots;
};

}  // namespace Meta
