#pragma once

#include "frame/currency_number.hpp"

class InventoryScriptableEntity;

// An amount of one currency (the currency's item definition); copied by value.
struct PriceInfo {
    Core::Types::CurrencyNumber Amount;
    const InventoryScriptableEntity* Currency = nullptr;
};
