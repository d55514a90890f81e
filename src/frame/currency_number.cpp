#include "frame/currency_number.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Core::Types {

namespace {

const std::array<std::string, 31>& Alphabet() {
    static const std::array<std::string, 31> alphabet = {
        "",   "K",  "M",  "B",  "T",  "aa", "bb", "cc", "dd", "ee", "ff",
        "gg", "hh", "ii", "jj", "kk", "ll", "mm", "nn", "oo", "pp", "qq",
        "rr", "ss", "tt", "uu", "vv", "ww", "xx", "yy", "zz"};
    return alphabet;
}

constexpr std::int32_t kLastCode = 30;
constexpr int kSignificantDigits = 15;
constexpr std::string_view kNaNText = "NaN";
constexpr std::string_view kInfinityText = "Infinity";

// Exact for |value| below 2^31, the only range it is used in; independent of the FPU's
// rounding mode.
double RoundHalfToEven(double value) {
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction > 0.5) {
        return floor + 1.0;
    }
    if (fraction < 0.5) {
        return floor;
    }
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

// The exact decimal digits of a finite, whole, non-negative double.
std::string WholeDigits(double whole) {
    std::array<char, 400> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), whole,
                                      std::chars_format::fixed, 0);
    return std::string(buffer.data(), result.ptr);
}

// Adds one to a string of decimal digits.
void IncrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// The short notation of a finite amount of at least 1000, worked on its decimal digits.
std::string ShortGroupText(double value, const NumberFormat& format) {
    // "d.dddddddddddddde+XX": the amount correctly rounded to kSignificantDigits digits.
    std::array<char, 32> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::scientific, kSignificantDigits - 1);
    const std::string_view text(buffer.data(),
                                static_cast<std::size_t>(written.ptr - buffer.data()));
    const std::size_t exponentMark = text.find('e');
    std::string digits;
    digits += text[0];
    digits.append(text.substr(2, exponentMark - 2));
    int exponent = 0;
    std::from_chars(text.data() + exponentMark + 2, text.data() + text.size(), exponent);

    std::int32_t group = exponent / 3;
    std::size_t integerDigits = static_cast<std::size_t>(exponent % 3) + 1;
    if (group > kLastCode) {
        group = kLastCode;
        integerDigits = static_cast<std::size_t>(exponent - 3 * kLastCode) + 1;
    }
    if (digits.size() < integerDigits) {
        digits.append(integerDigits - digits.size(), '0');
    }
    std::string number = digits.substr(0, integerDigits);
    const std::string fraction = digits.substr(integerDigits);

    if (integerDigits == 1) {
        std::string decimals = fraction.substr(0, 2);
        while (!decimals.empty() && decimals.back() == '0') {
            decimals.pop_back();
        }
        if (!decimals.empty()) {
            number += format.DecimalSeparator + decimals;
        }
    } else if (integerDigits == 2) {
        if (fraction[0] != '0') {
            number += format.DecimalSeparator + fraction[0];
        }
    } else if (!fraction.empty() && fraction[0] >= '5') {
        IncrementDigits(number);
    }
    return number + Alphabet()[static_cast<std::size_t>(group)];
}

}  // namespace

std::int32_t CurrencyNumber::CompareTo(const CurrencyNumber& other) const {
    const bool thisNaN = std::isnan(_value);
    const bool otherNaN = std::isnan(other._value);
    if (thisNaN || otherNaN) {
        return static_cast<std::int32_t>(otherNaN) - static_cast<std::int32_t>(thisNaN);
    }
    if (_value < other._value) {
        return -1;
    }
    return _value > other._value ? 1 : 0;
}

std::string CurrencyNumber::ToShortString(const NumberFormat& format) const {
    if (std::isnan(_value)) {
        return std::string(kNaNText);
    }
    if (_value < PartSizeValue) {
        constexpr double lowest = std::numeric_limits<std::int32_t>::min();
        if (_value >= lowest - 0.5) {
            const auto whole = static_cast<std::int64_t>(RoundHalfToEven(_value));
            return whole < 0 ? format.NegativeSign + std::to_string(-whole) : std::to_string(whole);
        }
        return format.NegativeSign + CurrencyNumber(-_value).ToShortString(format);
    }
    if (std::isinf(_value)) {
        return std::string(kInfinityText);
    }
    return ShortGroupText(_value, format);
}

std::string CurrencyNumber::ToString() const {
    if (std::isnan(_value)) {
        return std::string(kNaNText);
    }
    if (!(_value > 0.0)) {
        return {};
    }
    if (std::isinf(_value)) {
        return std::string(kInfinityText);
    }
    const std::string digits = WholeDigits(std::round(_value));
    std::string text;
    std::size_t end = digits.size();
    for (std::int32_t group = 0; end > 0; ++group) {
        const std::size_t begin = (group == kLastCode || end < 3) ? 0 : end - 3;
        std::string part = digits.substr(begin, end - begin);
        if (part.size() < 3) {
            part.insert(0, 3 - part.size(), '0');
        }
        if (!text.empty()) {
            text += ';';
        }
        text += part + Alphabet()[static_cast<std::size_t>(group)];
        end = begin;
    }
    return text;
}

std::int32_t CurrencyNumber::GetPart(std::int32_t partIndex) const {
    if (!(_value > 0.0) || std::isinf(_value) || partIndex < 0) {
        return 0;
    }
    const std::string digits = WholeDigits(std::floor(_value));
    const std::size_t skipped = 3 * static_cast<std::size_t>(partIndex);
    if (skipped >= digits.size()) {
        return 0;
    }
    const std::size_t end = digits.size() - skipped;
    const std::size_t begin = end < 3 ? 0 : end - 3;
    std::int32_t part = 0;
    std::from_chars(digits.data() + begin, digits.data() + end, part);
    return part;
}

std::int32_t CurrencyNumber::GetMaxPart() const {
    if (!(_value > 0.0)) {
        return 0;
    }
    const double finite = std::isinf(_value) ? std::numeric_limits<double>::max() : _value;
    const std::string digits = WholeDigits(std::floor(finite));
    return static_cast<std::int32_t>((digits.size() - 1) / 3);
}

const std::string& CurrencyNumber::CodeToString(std::int32_t code) {
    if (code < 0 || code > kLastCode) {
        throw std::out_of_range("Currency group index " + std::to_string(code) +
                                " is outside the suffix list (0 to 30)");
    }
    return Alphabet()[static_cast<std::size_t>(code)];
}

void to_json(nlohmann::json& json, const CurrencyNumber& amount) {
    const double value = amount.Value();
    if (std::isnan(value)) {
        json = 0.0;
    } else if (std::isinf(value)) {
        json =
            value > 0 ? std::numeric_limits<double>::max() : std::numeric_limits<double>::lowest();
    } else {
        json = value;
    }
}

void from_json(const nlohmann::json& json, CurrencyNumber& amount) {
    const nlohmann::json& value = json.is_object() ? json.at("_value") : json;
    amount.Value(value.is_null() ? 0.0 : value.get<double>());
}

}  // namespace Core::Types
