/*
 * Joins the configuration asset base to the shop's product interface and holds the values behind
 * its getters. OnPurchase stays pure virtual, so a concrete product must supply it.
 */
#pragma once

#include <string>

#include "progression/shop/i_product_item.hpp"
#include "tavern/scriptable_info.hpp"

namespace Meta {

// A product as a configuration asset ("product." + raw identifier).
class ProductItem : public ScriptableInfo, public IProductItem {
public:
    void Fields(engine::FieldVisitor& visit) override;

    // The qualified call reaches the base version; an unqualified one would call this override
    // again without end.
    std::string RawId() const override { return ScriptableInfo::RawId(); }
    std::string Id() const override { return ScriptableInfo::Id(); }
    std::string Prefix() const override { return "product"; }
    PriceInfo Price(Contexts& contexts) const override;
    const std::string& StoreId() const override { return _storeId; }
    bool IsStorable() const override { return _isStorable; }

protected:
    std::string _storeId;
    PriceInfo _price;
    bool _isStorable = false;
};

}  // namespace Meta
