/*
 * Rules out an infinite or NaN price before comparing; a balance of 10 pays 10 but not 10.5.
 */
#include "tavern/formulas/payment_rules.hpp"

#include <cmath>

namespace Core::Formulas {

bool Pays(Core::Types::CurrencyNumber balance, Core::Types::CurrencyNumber price) {
    return std::isfinite(price.Value()) && balance >= price;
}

}  // namespace Core::Formulas
