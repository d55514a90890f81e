/*
 * Checks that a localisation table loads from disk, answers lookups and reports failures with the
 * right message. The fixture gives each test a folder of its own under the temporary directory,
 * and the tests put their files, folders or pipe there. Failing loads go through ErrorOf, which
 * turns the exception into text to compare.
 */
#include "platform/l10n/localisation_table.hpp"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace l10n {
namespace {

class LocalisationFileTest : public ::testing::Test {
protected:
    std::filesystem::path WriteFile(const std::string& name, const std::string& content) {
        const std::filesystem::path path = _folder / name;
        // The unnamed stream closes at the end of this statement, so the content is written out
        // before the path is returned. Binary mode keeps the bytes as given.
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        _folder =
            std::filesystem::path(::testing::TempDir()) / (std::string("l10n_") + info->name());
        std::filesystem::create_directories(_folder);
    }
    // Also runs after a fatal assertion, so a failed test leaves no folder behind.
    void TearDown() override { std::filesystem::remove_all(_folder); }

    std::filesystem::path _folder;
};

// Catches the table's own error type only; another exception fails the test. The fixed answer
// makes a load that wrongly succeeds visible in the comparison.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const LocalisationError& error) {
        return error.what();
    }
    return "no error";
}

TEST_F(LocalisationFileTest, LooksUpTextsAndTellsMissingFromEmpty) {
    const auto file = WriteFile("texts.json", R"({
        "label.level": "Level <VALUE>",
        "text.more_gems": "Ünïcode ✓",
        "label.blank": ""
    })");
    const LocalisationTable table = LocalisationTable::Load(file);

    EXPECT_EQ(table.GetText("label.level"), "Level <VALUE>");
    EXPECT_EQ(table.GetText("text.more_gems"), "Ünïcode ✓");
    // Has to be fatal, since the next line dereferences the optional. An empty text is a value,
    // unlike a missing key.
    ASSERT_TRUE(table.GetText("label.blank").has_value());
    EXPECT_EQ(*table.GetText("label.blank"), "");
    EXPECT_FALSE(table.GetText("label.missing").has_value());
    EXPECT_FALSE(table.GetText("").has_value());
}

TEST_F(LocalisationFileTest, BrokenFilesGiveErrorsNamingTheFile) {
    struct Case {
        const char* name;
        const char* content;
        const char* expectedPart;
    };
    // A number too large for a double, such as 1e999, counts as invalid JSON, as does an empty
    // file. In the last case another key stands between the two equal ones, so comparing
    // neighbours would not find the repeat.
    const Case cases[] = {
        {"truncated.json", R"({"label.level": "Level)", "is not valid JSON"},
        {"empty.json", "", "is not valid JSON"},
        {"overflow.json", R"({"label.level": 1e999})", "is not valid JSON"},
        {"array.json", R"(["label.level"])", "must be a JSON object of key to text"},
        {"number.json", R"({"label.level": 5})", "the value of key 'label.level' is not a text"},
        {"null.json", R"({"label.level": null})", "the value of key 'label.level' is not a text"},
        {"twice.json", R"({"label.level": "Level", "label.rank": "Rank", "label.level": "Lvl"})",
         "the key 'label.level' is given twice"},
    };
    for (const Case& c : cases) {
        const auto file = WriteFile(c.name, c.content);
        const std::string error = ErrorOf([&] { LocalisationTable::Load(file); });
        EXPECT_NE(error.find(file.string()), std::string::npos) << c.name << ": " << error;
        EXPECT_NE(error.find(c.expectedPart), std::string::npos) << c.name << ": " << error;
    }
}

TEST_F(LocalisationFileTest, MissingFileGivesErrorNamingIt) {
    const auto file = _folder / "absent.json";
    const std::string error = ErrorOf([&] { LocalisationTable::Load(file); });
    EXPECT_EQ(error, "Cannot read localisation table '" + file.string() + "'");
}

TEST_F(LocalisationFileTest, AFolderUnderTheFilesNameCannotBeRead) {
    // The path exists, so a check for existence alone would let it through.
    const auto folder = _folder / "en.json";
    std::filesystem::create_directories(folder);
    const std::string error = ErrorOf([&] { LocalisationTable::Load(folder); });
    EXPECT_EQ(error, "Cannot read localisation table '" + folder.string() + "'");
}

// Opening a named pipe would wait for a writer that never comes.
TEST_F(LocalisationFileTest, ANamedPipeUnderTheFilesNameCannotBeRead) {
    const auto pipe = _folder / "en.json";
    // Fatal because a pipe that was not created would be a missing file, which gives the same
    // message, and the test would pass without testing anything.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string error = ErrorOf([&] { LocalisationTable::Load(pipe); });
    EXPECT_EQ(error, "Cannot read localisation table '" + pipe.string() + "'");
}

TEST(LocalisationTableTest, EmptyTableHasNoTexts) {
    const LocalisationTable table = LocalisationTable::Parse("{}", "inline");
    EXPECT_FALSE(table.GetText("label.level").has_value());
    // A table that was never loaded must answer lookups too, just like one read from an empty
    // object.
    EXPECT_FALSE(LocalisationTable().GetText("label.level").has_value());
}

}  // namespace
}  // namespace l10n
