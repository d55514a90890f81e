#pragma once

#include <string>

#include "tavern/price_info.hpp"

class Contexts;
class PlayerEntity;

namespace engine {
class Engine;
}

namespace Meta {

// Something the shop sells for in-game currency.
class IProductItem {
public:
    virtual ~IProductItem() = default;

    virtual std::string Id() const = 0;
    virtual std::string RawId() const = 0;
    // The product's identifier, also its key in the player's storage once a storable product
    // is bought.
    virtual const std::string& StoreId() const = 0;
    // The price a purchase now costs.
    virtual PriceInfo Price(Contexts& contexts) const = 0;
    // Bought once and remembered.
    virtual bool IsStorable() const = 0;
    // Grants the product to `player`; the engine seeds the grant's generator.
    virtual void OnPurchase(Contexts& contexts, PlayerEntity& player,
                            engine::Engine& engine) const = 0;
};

}  // namespace Meta
