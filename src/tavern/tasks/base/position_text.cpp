#include "tavern/tasks/base/position_text.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace Core::Tasks {

namespace {

// Below this the hundredths of a value fit in 32 bits, and are worked out exactly below.
constexpr float kExactBelow = 1.0e7F;

// Appends `value` rounded to two decimals as printf's "%.2f" does: the exact binary value
// rounded to nearest, ties to even, "-" for every negative value and for -0. Workers log every
// move they start, and printf's general conversion costs thousands of instructions a number.
char* AppendFixed2(char* at, char* end, float value) {
    if (!(std::fabs(value) < kExactBelow)) {
        // Huge or not a number: the library's exact conversion, slower.
        return std::to_chars(at, end, static_cast<double>(value), std::chars_format::fixed, 2).ptr;
    }
    // |value| = mantissa * 2^exponent exactly, the mantissa below 2^24; so 100 * |value| is
    // the integer 100 * mantissa scaled by a power of two, and rounding it is integer work.
    int exponent = 0;
    const float fraction = std::frexp(std::fabs(value), &exponent);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 24));
    const std::uint64_t scaled = mantissa * 100;  // below 2^31
    const int shift = 24 - exponent;
    std::uint64_t hundredths = 0;
    if (shift <= 0) {
        hundredths = scaled << -shift;
    } else if (shift < 40) {
        const std::uint64_t half = std::uint64_t{1} << (shift - 1);
        const std::uint64_t rest = scaled & ((half << 1) - 1);
        hundredths = scaled >> shift;
        if (rest > half || (rest == half && (hundredths & 1) != 0)) {
            ++hundredths;
        }
    }  // else below 2^-9 of a hundredth: rounds to zero
    if (std::signbit(value)) {
        *at++ = '-';
    }
    at = std::to_chars(at, end, hundredths / 100).ptr;
    const auto cents = static_cast<unsigned>(hundredths % 100);
    *at++ = '.';
    *at++ = static_cast<char>('0' + cents / 10);
    *at++ = static_cast<char>('0' + cents % 10);
    return at;
}

}  // namespace

std::string PositionText(glm::vec3 position) {
    // A float below 2^128 has at most 39 whole digits: three of them with sign, point and
    // two decimals, and the separators, fit.
    char text[3 * 48 + 8];
    char* const end = text + sizeof text;
    char* at = text;
    *at++ = '(';
    at = AppendFixed2(at, end, position.x);
    *at++ = ',';
    *at++ = ' ';
    at = AppendFixed2(at, end, position.y);
    *at++ = ',';
    *at++ = ' ';
    at = AppendFixed2(at, end, position.z);
    *at++ = ')';
    return std::string(text, at);
}

}  // namespace Core::Tasks
