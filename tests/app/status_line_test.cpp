#include "status_line.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace tavern::app {
namespace {

TEST(FormatAmount, HoldsEveryFiniteAmountWholeAndGivesTheCurrencyTextsOfTheOthers) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double amount;
        std::string text;
    } cases[] = {
        {0, "0"},          {42, "42"},          {-7, "-7"},
        {0.5, "0.50"},     {106.25, "106.25"},  {std::nan(""), "NaN"},
        {inf, "Infinity"}, {-inf, "-Infinity"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatAmount(c.amount), c.text) << c.amount;
    }
    // Every digit, not cut at a buffer's end: 10^100 has 101, the largest double 309.
    const std::string googol = FormatAmount(1e100);
    EXPECT_EQ(googol.substr(0, 5), "10000");
    EXPECT_EQ(googol.size(), 101u + 3u);  // ".00": past 10^15 amounts show their decimals
    EXPECT_EQ(FormatAmount(-std::numeric_limits<double>::max()).size(), 1u + 309u + 3u);
}

}  // namespace
}  // namespace tavern::app
