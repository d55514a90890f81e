#pragma once

#include <string>

#include "frame/number_format.hpp"

namespace Core::Types {

// The amounts' short notation for plain numbers that are not amounts (stats, damage).
class CurrencyFormatHelper {
public:
    CurrencyFormatHelper() = delete;

    static std::string ToShortString(double value,
                                     const NumberFormat& format = NumberFormat::Current());
    // Widened to double first, so 42.7f shows as "43" and 1500.0f as "1.5K".
    static std::string ToShortString(float value,
                                     const NumberFormat& format = NumberFormat::Current());
};

}  // namespace Core::Types
