#pragma once

#include "frame/currency_number.hpp"

// The one rule by which every payment, and every preview of payments, decides whether a
// balance pays a price.
namespace Core::Formulas {

// Whether `balance` pays `price`: a balance equal to the price is enough. A price that is no
// finite amount (grown past the double range, or NaN) is never paid: paying it would leave
// NaN behind, even from an infinite balance, and a loop buying level after level from an
// infinite balance stops there.
bool Pays(Core::Types::CurrencyNumber balance, Core::Types::CurrencyNumber price);

}  // namespace Core::Formulas
