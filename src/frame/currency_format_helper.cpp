#include "frame/currency_format_helper.hpp"

#include "frame/currency_number.hpp"

namespace Core::Types {

std::string CurrencyFormatHelper::ToShortString(double value, const NumberFormat& format) {
    return CurrencyNumber(value).ToShortString(format);
}

std::string CurrencyFormatHelper::ToShortString(float value, const NumberFormat& format) {
    return ToShortString(static_cast<double>(value), format);
}

}  // namespace Core::Types
