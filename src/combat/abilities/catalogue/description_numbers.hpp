#pragma once

#include <string>

namespace CoreAbilities::DescriptionNumbers {

// How the ability descriptions write their numbers.

// Rounded to the nearest integer, halves to the even neighbour: 2.5 -> "2", 7.5 -> "8".
std::string RoundedHalfEven(float value);
// A fraction as a whole percentage rounded up, after rounding to four decimals so that a
// single-precision 0.3 (30.0000019 x 100) shows as "30" and 0.3125 as "32".
std::string PercentCeiling(float fraction);

}  // namespace CoreAbilities::DescriptionNumbers
