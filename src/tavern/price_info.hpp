#pragma once

#include "frame/currency_number.hpp"

class InventoryScriptableEntity;

namespace engine {
class FieldVisitor;
}

// An amount of one currency (the currency's item definition); copied by value.
struct PriceInfo {
    Core::Types::CurrencyNumber Amount;
    const InventoryScriptableEntity* Currency = nullptr;

    // "Amount" and "Currency" (the currency item's identifier) in asset files.
    void Fields(engine::FieldVisitor& visit);
};
