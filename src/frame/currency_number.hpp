#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "frame/number_format.hpp"

namespace Core::Types {

// An amount of money held as one double, with one total ordering and two text forms.
//
// Ordering: numeric, except that NaN ranks below every number (negative infinity included)
// and equals NaN; -0 equals +0. All six operators, CompareTo and Compare use it.
//
// ToShortString(): the short notation by groups of a thousand ("999", "1.23K", "12.3M",
// "123B", "1.25aa", "1zz"). Amounts below 1000 are rounded half to even and written whole.
// From 1000 on, the group and the digits come from the amount's decimal digits rounded to 15
// significant digits (all a double holds reliably), then cut: two decimals below 10 of a
// group, one below 100, whole from 100 (rounded half up). Cutting decimal digits rather than
// binary products keeps 1150 at "1.15K" and 10^33 at "1gg", and absorbs float noise such as
// 1149.9999999999998. Texts for the amounts that have no notation of their own:
//   NaN                         -> "NaN"
//   +infinity                   -> "Infinity"
//   10^93 and more (past "zz")  -> whole count of "zz" groups: 10^93 -> "1000zz"
//   below -2147483648           -> minus sign and the short notation of the magnitude:
//                                  -3e9 -> "-3B", -infinity -> "-Infinity"
//
// ToString(): the full text, group by group, lowest first ("567;234K;001M"); the amount is
// rounded half away from zero before it is split, so every group has three digits. Past
// "zz" the top group holds the rest; NaN gives "NaN", +infinity "Infinity", 0 or less "".
class CurrencyNumber {
public:
    static constexpr std::uint32_t PartSizeValue = 1000;

    constexpr CurrencyNumber() = default;
    constexpr explicit CurrencyNumber(double value) : _value(value) {}

    constexpr double Value() const { return _value; }
    constexpr void Value(double value) { _value = value; }

    // -1, 0 or +1 by the ordering above.
    std::int32_t CompareTo(const CurrencyNumber& other) const;
    static std::int32_t Compare(const CurrencyNumber& x, const CurrencyNumber& y) {
        return x.CompareTo(y);
    }

    friend std::weak_ordering operator<=>(const CurrencyNumber& x, const CurrencyNumber& y) {
        return x.CompareTo(y) <=> 0;
    }
    friend bool operator==(const CurrencyNumber& x, const CurrencyNumber& y) {
        return x.CompareTo(y) == 0;
    }

    std::string ToShortString() const { return ToShortString(NumberFormat::Current()); }
    std::string ToShortString(const NumberFormat& format) const;
    std::string ToString() const;

    // The three-digit group at partIndex of the whole part (0 units, 1 thousands, ...);
    // 0 above the highest group, for a negative index and for non-finite or non-positive
    // amounts.
    std::int32_t GetPart(std::int32_t partIndex) const;
    // The index of the highest non-zero group of the whole part; 0 for amounts below 1000,
    // non-positive amounts and NaN; positive infinity counts as the largest finite amount.
    std::int32_t GetMaxPart() const;

    // The suffix of group index code (0 to 30); throws std::out_of_range outside the list.
    static const std::string& CodeToString(std::int32_t code);

private:
    double _value = 0.0;
};

// The save file writes an amount as a bare JSON number. Non-finite amounts never make
// invalid JSON: NaN is written as 0 and the infinities as the largest finite amounts of
// their sign. Reading takes any JSON number as a double, null as 0, and also the
// configuration assets' object form {"_value": number}; anything else is a type error.
void to_json(nlohmann::json& json, const CurrencyNumber& amount);
void from_json(const nlohmann::json& json, CurrencyNumber& amount);

}  // namespace Core::Types
