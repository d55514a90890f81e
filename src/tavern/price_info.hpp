#pragma once

#include "frame/currency_number.hpp"

class InventoryScriptableEntity;

namespace engine {
class FieldVisitor;
}

// An amount of one currency (the currency's item definition): the form of every configured
// price, start amount and fuse value. Copied by value.
struct PriceInfo {
    Core::Types::CurrencyNumber Amount;
    const InventoryScriptableEntity* Currency = nullptr;

    // Asset files write it as {"Amount": 5, "Currency": "item.gold"}.
    void Fields(engine::FieldVisitor& visit);

    friend bool operator==(const PriceInfo&, const PriceInfo&) = default;
};
