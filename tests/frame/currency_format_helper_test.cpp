/*
 * Checks that plain floats and doubles get the same short notation as amounts, including the
 * symbols of the format passed in.
 */
#include "frame/currency_format_helper.hpp"

#include <gtest/gtest.h>

namespace Core::Types {
namespace {

TEST(CurrencyFormatHelperTest, FormatsPlainNumbersLikeAmounts) {
    const NumberFormat point{};
    EXPECT_EQ(CurrencyFormatHelper::ToShortString(1500.0f, point), "1.5K");
    EXPECT_EQ(CurrencyFormatHelper::ToShortString(42.7f, point), "43");
    EXPECT_EQ(CurrencyFormatHelper::ToShortString(1150.0f, point), "1.15K");
    EXPECT_EQ(CurrencyFormatHelper::ToShortString(1.25e15, point), "1.25aa");
    // Rounds to zero and loses its sign too, so no "-0" appears.
    EXPECT_EQ(CurrencyFormatHelper::ToShortString(-0.5, point), "0");
    EXPECT_EQ(CurrencyFormatHelper::ToShortString(1230.0, NumberFormat{",", "-"}), "1,23K");
}

}  // namespace
}  // namespace Core::Types
