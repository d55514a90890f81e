#include "frame/time_text.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Core::Types::TimeText;

TEST(TimeTextTest, ClockCountsTotalHoursUpToADayThenDays) {
    const struct {
        double seconds;
        const char* text;
    } cases[] = {
        {0, "00:00:00"},
        {290, "00:04:50"},
        {290.9, "00:04:50"},
        {18189, "05:03:09"},
        {86399, "23:59:59"},
        {86400, "24:00:00"},
        {86401, "1:00:00:01"},
        {90000, "1:01:00:00"},
        {190989, "2:05:03:09"},
        {-5, "00:00:00"},
        {std::numeric_limits<double>::quiet_NaN(), "00:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeText::Clock(c.seconds), c.text) << c.seconds;
    }
    // A span no clock can reach still gives a text, not undefined behaviour.
    EXPECT_FALSE(TimeText::Clock(std::numeric_limits<double>::infinity()).empty());
}

// The kept text is the clock's for every span in turn: kept within a second, written again
// when the whole seconds change either way, across the day's change of form and down to zero.
TEST(TimeTextTest, AKeptClockTextFollowsEveryChangeOfTheWholeSeconds) {
    Core::Types::KeptClockText kept;
    const double spans[] = {290.9, 290.5,   290.0, 289.99,
                            291,   86400.5, 86401, 86399,
                            0.5,   0,       -3,    std::numeric_limits<double>::quiet_NaN(),
                            59,    59.999,  60};
    for (const double seconds : spans) {
        EXPECT_EQ(kept.For(seconds), TimeText::Clock(seconds)) << seconds;
    }
}

TEST(TimeTextTest, HoursMinutesCountTotalHours) {
    const struct {
        double seconds;
        const char* text;
    } cases[] = {{28800, "8h 0m"},   {5400, "1h 30m"}, {86400, "24h 0m"},
                 {108000, "30h 0m"}, {59, "0h 0m"},    {-1, "0h 0m"}};
    for (const auto& c : cases) {
        EXPECT_EQ(TimeText::HoursMinutes(c.seconds), c.text) << c.seconds;
    }
}

}  // namespace
