/*
 * Turns a stored value into an int, bool or float by visiting the variant with one handler for
 * each alternative. Texts are trimmed and parsed, while doubles pass a range check before the
 * narrowing cast. Failures leave through FormatError and OverflowError, which put the entry's key
 * into the message. Both number parsers take the sign by the current number format; the float path
 * also rewrites the text, because from_chars knows nothing of that format.
 */
#include "model/player/storage_conversions.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

#include "frame/number_format.hpp"
#include "model/player/storage_errors.hpp"

namespace {

// Merges several lambdas into one callable, so that std::visit selects the handler by overload
// resolution. The handlers take the exact alternative types, so a bool goes to its own handler and
// not to a numeric one.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
// Clang 14 deduces no aggregate template arguments by itself.
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

std::string_view Trim(std::string_view text) {
    constexpr std::string_view space = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(space);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

[[noreturn]] void FormatError(std::string_view key, std::string_view text, std::string_view what) {
    throw StorageFormatError("storage value \"" + std::string(key) + "\": \"" + std::string(text) +
                             "\" is not " + std::string(what));
}

[[noreturn]] void OverflowError(std::string_view key, std::string_view what) {
    throw StorageOverflowError("storage value \"" + std::string(key) + "\": " + std::string(what) +
                               " is outside the range of a 32-bit integer");
}

// Takes a leading sign off `text`: the number format's minus sign or "+".
bool TakeSign(std::string_view& text) {
    const std::string minus = Core::Types::NumberFormat::Current().NegativeSign;
    // The format's minus is tried before "+" and at most one sign is taken, so "+-5" keeps its "-"
    // and fails the digit test.
    if (!minus.empty() && text.starts_with(minus)) {
        text.remove_prefix(minus.size());
        return true;
    }
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    return false;
}

std::int32_t ParseInt(std::string_view key, std::string_view original) {
    std::string_view text = Trim(original);
    const bool negative = TakeSign(text);
    // A lone sign leaves the text empty, which all_of would accept, hence the separate test.
    if (text.empty() || !std::all_of(text.begin(), text.end(), IsDigit)) {
        FormatError(key, original, "a whole number");
    }
    // For all zeros the search gives npos, which min turns into the full length; the loop then
    // leaves 0.
    text.remove_prefix(std::min(text.find_first_not_of('0'), text.size()));
    // The negative range reaches one further: a magnitude of 2147483648 passes with a minus sign
    // and fails without.
    const std::uint64_t limit = negative ? 2147483648ULL : 2147483647ULL;
    std::uint64_t magnitude = 0;
    for (const char digit : text) {
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(digit - '0');
        // Checked after each digit, so magnitude stays far below the 64-bit limit however long the
        // text is.
        if (magnitude > limit) {
            OverflowError(key, "\"" + std::string(original) + "\"");
        }
    }
    // Negated in 64 bits, since 2147483648 does not fit a 32-bit integer before its sign changes.
    return negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude))
                    : static_cast<std::int32_t>(magnitude);
}

bool ParseBool(std::string_view key, std::string_view original) {
    const std::string_view text = Trim(original);
    const auto is = [text](std::string_view word) {
        return std::equal(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
            // Only the stored text is lowered, as the words passed in are lower case already. The
            // cast is needed because tolower is undefined for negative char values.
            return std::tolower(static_cast<unsigned char>(a)) == b;
        });
    };
    if (is("true")) {
        return true;
    }
    if (is("false")) {
        return false;
    }
    FormatError(key, original, "true or false");
}

// A decimal number ("-12.5", "3e-2") in the number format, as plain ASCII for from_chars.
std::string NormalisedReal(std::string_view key, std::string_view original) {
    // With a comma as the separator, " +1,5E+3" becomes "1.5e3"; a leading plus is dropped because
    // from_chars does not accept one.
    std::string_view text = Trim(original);
    std::string plain = TakeSign(text) ? "-" : "";
    const std::string separator = Core::Types::NumberFormat::Current().DecimalSeparator;
    bool digits = false;
    while (!text.empty() && IsDigit(text.front())) {
        plain += text.front();
        text.remove_prefix(1);
        digits = true;
    }
    if (!separator.empty() && text.starts_with(separator)) {
        plain += '.';
        text.remove_prefix(separator.size());
        while (!text.empty() && IsDigit(text.front())) {
            plain += text.front();
            text.remove_prefix(1);
            digits = true;
        }
    }
    if (digits && !text.empty() && (text.front() == 'e' || text.front() == 'E')) {
        plain += 'e';
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
            if (text.front() == '-') {
                plain += '-';
            }
            text.remove_prefix(1);
        }
        const auto exponentDigits = std::min(text.find_first_not_of("0123456789"), text.size());
        if (exponentDigits == 0) {
            FormatError(key, original, "a number");
        }
        plain.append(text.substr(0, exponentDigits));
        text.remove_prefix(exponentDigits);
    }
    // One digit on either side of the separator is enough: where "." is the separator, "5." and
    // ".5" pass, while a lone "." or trailing characters fail.
    if (!digits || !text.empty()) {
        FormatError(key, original, "a number");
    }
    return plain;
}

float ParseFloat(std::string_view key, std::string_view original) {
    const std::string plain = NormalisedReal(key, original);
    const char* end = plain.data() + plain.size();
    float result = 0.0F;
    if (std::from_chars(plain.data(), end, result).ec != std::errc::result_out_of_range) {
        return result;
    }
    // Beyond the range of a float: infinity for large magnitudes, zero for tiny ones.
    double wide = 0.0;
    bool large = false;
    // The float parse reports both directions alike, so a double tells them apart: 1e40 is above
    // 1, 1e-50 is not.
    if (std::from_chars(plain.data(), end, wide).ec == std::errc()) {
        large = std::fabs(wide) > 1.0;
    } else {
        // Past a double's range too, the exponent's sign decides: 1e400 gives infinity, 1e-400
        // zero.
        large = plain.find("e-") == std::string::npos;
    }
    const float magnitude = large ? std::numeric_limits<float>::infinity() : 0.0F;
    return plain.starts_with('-') ? -magnitude : magnitude;
}

// Floor keeps the fraction non-negative for negative values too: -2.5 has whole -3 and fraction
// 0.5, and as -3 is odd the result is -2; 2.5 stays at 2.
double RoundHalfToEven(double value) {
    double whole = std::floor(value);
    const double fraction = value - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) {
        whole += 1.0;
    }
    return whole;
}

std::int32_t IntFromReal(std::string_view key, double value) {
    const double rounded = std::isfinite(value) ? RoundHalfToEven(value) : value;
    // Written as a negated range test so that NaN, which fails both comparisons, ends in the
    // error. The range is tested after rounding: 2147483647.4 passes, while 2147483647.5 rounds to
    // 2147483648 and fails.
    if (!(rounded >= std::numeric_limits<std::int32_t>::min() &&
          rounded <= std::numeric_limits<std::int32_t>::max())) {
        OverflowError(key, std::to_string(value));
    }
    return static_cast<std::int32_t>(rounded);
}

float FloatFromReal(double value) {
    // Half a unit in the last place above the largest float: from there on the nearest float
    // is infinity. Converting such a double directly would be undefined.
    constexpr double limit = static_cast<double>(std::numeric_limits<float>::max()) + 0x1p103;
    // NaN fails this test and stays NaN through the cast below.
    if (std::fabs(value) >= limit) {
        return std::signbit(value) ? -std::numeric_limits<float>::infinity()
                                   : std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(value);
}

}  // namespace

std::int32_t StorageToInt(std::string_view key, const StorageValue& value, std::int32_t nullValue) {
    return std::visit(Overloaded{[nullValue](std::monostate) { return nullValue; },
                                 [](bool flag) { return flag ? 1 : 0; },
                                 [key](std::int64_t number) {
                                     if (number < std::numeric_limits<std::int32_t>::min() ||
                                         number > std::numeric_limits<std::int32_t>::max()) {
                                         OverflowError(key, std::to_string(number));
                                     }
                                     return static_cast<std::int32_t>(number);
                                 },
                                 [key](double number) { return IntFromReal(key, number); },
                                 [key](const std::string& text) { return ParseInt(key, text); }},
                      value);
}

// A text must spell the word: the text "1" raises StorageFormatError, though the number 1 gives
// true.
bool StorageToBool(std::string_view key, const StorageValue& value) {
    return std::visit(
        Overloaded{[](std::monostate) { return false; }, [](bool flag) { return flag; },
                   [](std::int64_t number) { return number != 0; },
                   [](double number) { return number != 0.0; },
                   [key](const std::string& text) { return ParseBool(key, text); }},
        value);
}

// Large whole numbers are rounded without an error: 16777217 has no exact float and becomes
// 16777216.
float StorageToFloat(std::string_view key, const StorageValue& value) {
    return std::visit(Overloaded{[](std::monostate) { return 0.0F; },
                                 [](bool flag) { return flag ? 1.0F : 0.0F; },
                                 [](std::int64_t number) { return static_cast<float>(number); },
                                 [](double number) { return FloatFromReal(number); },
                                 [key](const std::string& text) { return ParseFloat(key, text); }},
                      value);
}
