#include "combat/abilities/catalogue/description_numbers.hpp"

#include <cmath>

namespace CoreAbilities::DescriptionNumbers {

std::string RoundedHalfEven(float value) {
    // The default rounding mode of the floating-point environment rounds halves to even.
    return std::to_string(static_cast<long long>(std::nearbyint(static_cast<double>(value))));
}

std::string PercentCeiling(float fraction) {
    const float percent = fraction * 100.0F;
    const double fourDecimals = std::round(static_cast<double>(percent) * 10000.0) / 10000.0;
    return std::to_string(static_cast<long long>(std::ceil(fourDecimals)));
}

}  // namespace CoreAbilities::DescriptionNumbers
