/*
 * Reads and checks the fields common to products and supplies the fixed price that derived
 * products may override.
 */
#include "progression/shop/product_item.hpp"

#include "platform/engine/field_visitor.hpp"
#include "progression/loot/loot_fields.hpp"

namespace Meta {

void ProductItem::Fields(engine::FieldVisitor& visit) {
    ScriptableInfo::Fields(visit);
    visit("_storeId", _storeId);
    visit("_price", _price);
    visit("_isStorable", _isStorable);
    LootFields::RequireSet(visit, *this, "_price.Currency", _price.Currency);
    // StoreId is the storage key of a storable product, so it may be empty only for others.
    if (visit.reading() && _isStorable && _storeId.empty()) {
        LootFields::Refuse(visit, *this, "_storeId", "is empty for a storable product");
    }
}

PriceInfo ProductItem::Price(Contexts& /*contexts*/) const {
    return _price;
}

}  // namespace Meta
