// Reading the command lines of `tavern play`: words in any case, blanks ignored, and every
// malformed line refused with a message that says what a good one looks like.
#include <gtest/gtest.h>

#include <string>

#include "front_end/play_command.hpp"

namespace tavern::app {
namespace {

using Kind = PlayCommand::Kind;

// Each row states all four parts of the command, so a part that its kind does not use must come
// out as 0 or empty and not merely be ignored.
TEST(PlayCommandTest, GoodLinesReadAsTheirCommands) {
    const struct {
        std::string line;
        Kind kind;
        long number;
        double value;
        // The words after tap, joined by single spaces with their case kept: "Site  Table 2" gives
        // "Site Table 2", though the command word itself may be in any case.
        std::string name;
    } cases[] = {
        {"click 3", Kind::Click, 3, 0, ""},
        {"CLICK 3", Kind::Click, 3, 0, ""},
        {"  click\t12 \r", Kind::Click, 12, 0, ""},
        {"click -1", Kind::Click, -1, 0, ""},
        {"click 0", Kind::Click, 0, 0, ""},
        {"slide 2 0.25", Kind::Slide, 2, 0.25, ""},
        {"Slide 2 -1e1", Kind::Slide, 2, -10, ""},
        {"tap Site  Table 2", Kind::Tap, 0, 0, "Site Table 2"},
        {"TAP bar\r", Kind::Tap, 0, 0, "bar"},
        {"wait 1.5", Kind::Wait, 0, 1.5, ""},
        {"wait 86400", Kind::Wait, 0, 86400, ""},
        {"save", Kind::Save, 0, 0, ""},
        {"Quit\r", Kind::Quit, 0, 0, ""},
        {"help", Kind::Help, 0, 0, ""},
    };
    for (const auto& c : cases) {
        const ParsedLine parsed = ParsePlayLine(c.line);
        // ASSERT, because the checks below read through the command, which a refused line does not
        // have.
        ASSERT_TRUE(parsed.command) << c.line << ": " << parsed.error;
        EXPECT_EQ(parsed.command->kind, c.kind) << c.line;
        EXPECT_EQ(parsed.command->number, c.number) << c.line;
        EXPECT_DOUBLE_EQ(parsed.command->value, c.value) << c.line;
        EXPECT_EQ(parsed.command->name, c.name) << c.line;
    }
}

TEST(PlayCommandTest, BlankAndCommentLinesAreSkipped) {
    // A lone "\r" is what a blank line of a script with Windows line ends leaves behind. The # may
    // follow blanks and still makes the line a comment.
    for (const std::string line : {"", "   ", "\r", "\t \r", "# build first", "  #click 3"}) {
        EXPECT_TRUE(ParsePlayLine(line).skip()) << '"' << line << '"';
    }
}

// Messages are compared in full, so a change of wording in the parser has to be made here too.
TEST(PlayCommandTest, BadLinesAreRefusedWithWhatIsWrong) {
    const struct {
        // A std::string, as one line holds a NUL: built with its length of 8, it keeps the " 3"
        // after the NUL, where a C string would end at "click".
        std::string line;
        std::string error;
    } cases[] = {
        {"clik 3", "unknown command \"clik\"; type help"},
        {"click", "click needs a control number: click N"},
        {"click x", "\"x\" is not a control number: click N"},
        {"click 1.5", "\"1.5\" is not a control number: click N"},
        {"click 99999999999999999999", "\"99999999999999999999\" is not a control number: click N"},
        {"click 3 4", "click takes one control number; extra \"4\""},
        {"slide 2", "slide needs a control number and a value: slide N V"},
        {"slide x 1", "\"x\" is not a control number: slide N V"},
        {"slide 2 nan", "\"nan\" is not a number: slide N V"},
        {"slide 2 inf", "\"inf\" is not a number: slide N V"},
        {"slide 2 1 2", "slide takes a control number and a value; extra \"2\""},
        {"tap", "tap needs the name of something in view: tap NAME"},
        {"tap   \r", "tap needs the name of something in view: tap NAME"},
        {"wait", "wait needs a number of game seconds: wait S"},
        {"wait -1", "wait needs game seconds above 0 and up to 86400 (a day), not \"-1\""},
        {"wait 0", "wait needs game seconds above 0 and up to 86400 (a day), not \"0\""},
        {"wait inf", "wait needs game seconds above 0 and up to 86400 (a day), not \"inf\""},
        {"wait nan", "wait needs game seconds above 0 and up to 86400 (a day), not \"nan\""},
        {"wait 1e12", "wait needs game seconds above 0 and up to 86400 (a day), not \"1e12\""},
        {"wait 2 3", "wait takes one number of seconds; extra \"3\""},
        {"save now", "save takes no arguments; extra \"now\""},
        {"quit please", "quit takes no arguments; extra \"please\""},
        {std::string("click\0 3", 8), "the line holds a control character (such as a NUL byte)"},
        {"click \x1b[A", "the line holds a control character (such as a NUL byte)"},
        {std::string(kMaxLineLength + 1, 'x'), "the line is longer than 1000 characters"},
    };
    for (const auto& c : cases) {
        // The limits of wait are tested from both sides: 86400 is accepted among the good lines,
        // while 0, negative, infinite and larger values are refused here.
        const ParsedLine parsed = ParsePlayLine(c.line);
        EXPECT_FALSE(parsed.command) << c.line.substr(0, 40);
        // Only the first 40 characters go into a failure message, so the overlong line does not
        // flood the output.
        EXPECT_EQ(parsed.error, c.error) << c.line.substr(0, 40);
    }
}

}  // namespace
}  // namespace tavern::app
