/*
 * Checks how ParseRunArgs turns the words of a command line into options, a request for help or an
 * error text. Parse supplies fixed fallback folders, so a test can tell a default from a value
 * that was given. The accepted lines are checked field by field, while the refused ones must give
 * no options and a message that is not empty.
 */
#include "run_options.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavern::app {
namespace {

ParsedArgs Parse(std::vector<std::string> args) {
    return ParseRunArgs(args, "/shipped", "tavern-data");
}

TEST(RunOptions, ReadsEveryOptionAndFillsDefaults) {
    ParsedArgs full = Parse({"run", "--minutes", "2.5", "--data", "/tmp/d", "--assets", "/a",
                             "--seed", "7", "--autoplay", "--debug-tools"});
    // The options are dereferenced right below, so the test must stop here if there are none; the
    // parser's error then explains why.
    ASSERT_TRUE(full.options) << full.error;
    EXPECT_DOUBLE_EQ(full.options->minutes, 2.5);
    EXPECT_EQ(full.options->data, "/tmp/d");
    EXPECT_EQ(full.options->assets, "/a");
    EXPECT_EQ(full.options->seed, 7u);
    EXPECT_TRUE(full.options->autoplay);
    EXPECT_TRUE(full.options->debugTools);

    ParsedArgs minimal = Parse({"run", "--minutes", "1"});
    ASSERT_TRUE(minimal.options) << minimal.error;
    EXPECT_EQ(minimal.options->assets, "/shipped");
    EXPECT_EQ(minimal.options->data, "tavern-data");
    EXPECT_FALSE(minimal.options->autoplay);
    EXPECT_FALSE(minimal.options->debugTools);

    ParsedArgs play = Parse({"play", "--data", "/tmp/p", "--seed", "3", "--debug-tools"});
    ASSERT_TRUE(play.options) << play.error;
    EXPECT_TRUE(play.options->play);
    EXPECT_EQ(play.options->data, "/tmp/p");
    EXPECT_EQ(play.options->seed, 3u);
    EXPECT_TRUE(play.options->debugTools);
    EXPECT_FALSE(minimal.options->play);

    // The bounds themselves: a second of game time, a year.
    for (const char* minutes : {"0.0167", "525600"}) {
        // 0.0167 minutes is 1.002 seconds, just over the lower bound, and 525600 is 365 * 24 * 60,
        // the upper bound itself.
        EXPECT_TRUE(Parse({"run", "--minutes", minutes}).options) << minutes;
    }
}

TEST(RunOptions, RefusesBadCommandLines) {
    // These include near misses of the bounds: 0.001 minutes is 0.06 seconds, and 525601 is one
    // minute over the year. "nan" needs its own care because every ordered comparison with it is
    // false, so a test for too small or too large does not catch it. The seed 99999999999 does not
    // fit in 32 bits, and -1 must not wrap round to a large number.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"walk"},
        {"run"},
        {"run", "--minutes"},
        {"run", "--minutes", "0"},
        {"run", "--minutes", "-3"},
        {"run", "--minutes", "five"},
        {"run", "--minutes", "nan"},
        {"run", "--minutes", "inf"},
        {"run", "--minutes", "0.001"},
        {"run", "--minutes", "1e16"},
        {"run", "--minutes", "525601"},
        {"run", "--minutes", "1", "--seed", "-1"},
        {"run", "--minutes", "1", "--seed", "99999999999"},
        {"run", "--minutes", "1", "--data", ""},
        {"run", "--minutes", "1", "--fast"},
        // The commands of play let its time pass; it has no run length and plays by itself
        // only in a run.
        {"play", "--minutes", "5"},
        {"play", "--autoplay"},
        {"play", "--seed"},
        {"play", "--fast"},
    };
    for (const auto& args : cases) {
        const ParsedArgs parsed = Parse(args);
        EXPECT_FALSE(parsed.options) << testing::PrintToString(args);
        EXPECT_FALSE(parsed.error.empty()) << testing::PrintToString(args);
    }
}

TEST(RunOptions, HelpIsNotAnError) {
    // Here options may well be absent, so only the flag is checked. "run --help" has no --minutes,
    // which a run otherwise needs, and must still count as a request for help.
    EXPECT_TRUE(Parse({"--help"}).help);
    EXPECT_TRUE(Parse({"run", "--help"}).help);
}

}  // namespace
}  // namespace tavern::app
