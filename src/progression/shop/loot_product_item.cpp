/*
 * Sells one loot item at a fixed or a growing price. Price reads the grown price from the loot's
 * Game entity, and OnPurchase raises it after granting, so a buyer's price must be read before
 * OnPurchase is called.
 */
#include "progression/shop/loot_product_item.hpp"

#include <cmath>

#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "platform/engine/field_visitor.hpp"
#include "progression/loot/loot_fields.hpp"
#include "progression/loot/loot_grant.hpp"
#include "progression/loot_item.hpp"

namespace Meta {

void LootProductItem::Fields(engine::FieldVisitor& visit) {
    ProductItem::Fields(visit);
    visit("_item", _item);
    visit("_useIncreasedPrice", _useIncreasedPrice);
    visit("_expBase", _expBase);
    LootFields::RequireSet(visit, *this, "_item", _item);
}

PriceInfo LootProductItem::Price(Contexts& contexts) const {
    if (_useIncreasedPrice && _item != nullptr) {
        const GameEntity* loot = GetEntityWithLootItem(contexts.game(), _item);
        if (loot != nullptr && loot->hasPrice()) {
            return PriceInfo{loot->price()->Amount, loot->price()->Currency};
        }
    }
    // Also the price before the first purchase, when no grown price is stored yet.
    return _price;
}

void LootProductItem::OnPurchase(Contexts& contexts, PlayerEntity& player,
                                 engine::Engine& engine) const {
    if (_item != nullptr) {
        LootGrant(engine).Take(*_item, contexts, player);
    }
    if (_useIncreasedPrice) {
        RaisePrice(contexts);
    }
}

void LootProductItem::RaisePrice(Contexts& contexts) const {
    GameEntity* loot = GetEntityWithLootItem(contexts.game(), _item);
    if (loot == nullptr) {
        loot = contexts.game().CreateEntity();
        loot->AddLootItem(_item);
    }
    // The configured price counts as step 1, so the first purchase stores step 2.
    const std::int32_t step =
        loot->hasPriceIncreaseLevel() ? loot->priceIncreaseLevel()->Value + 1 : 2;
    const double base = _price.Amount.Value();
    // Each step is worked out from the configured price, not from the last grown one. With base
    // 100 and _expBase 1.5, step 2 compares 225 with 200 and takes 225; with _expBase 1.0 the
    // linear price wins.
    const Core::Types::CurrencyNumber grown(base * std::pow(_expBase, step));
    const Core::Types::CurrencyNumber linear(base * step);
    loot->ReplacePrice(grown > linear ? grown : linear, _price.Currency);
    loot->ReplacePriceIncreaseLevel(step);
}

}  // namespace Meta
