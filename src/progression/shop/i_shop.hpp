#pragma once

namespace Meta {

class IProductItem;

// The shop for in-game currency.
class IShop {
public:
    virtual ~IShop() = default;

    // Buys `item` for the local player when the wallet of its price's currency covers the
    // price: grants it, takes the price, publishes PurchaseSignal. Otherwise nothing is taken
    // and the "more gems" notice is shown. Whether it was bought.
    virtual bool TryPurchase(const IProductItem& item) = 0;
    // Whether the local player bought this storable product already.
    virtual bool HasStoredItem(const IProductItem& item) const = 0;
};

}  // namespace Meta
