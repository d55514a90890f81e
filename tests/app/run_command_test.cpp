#include "run_command.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tavern::app {
namespace {

namespace fs = std::filesystem;

class RunCommandTest : public ::testing::Test {
protected:
    RunCommandTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = fs::path(::testing::TempDir()) / (std::string("tavern_app_") + info->name());
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    ~RunCommandTest() override {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    RunOptions Options(double minutes, bool autoplay) const {
        RunOptions options;
        options.minutes = minutes;
        options.autoplay = autoplay;
        options.assets = TAVERN_DEFAULT_ASSETS_DIR;
        options.data = root_ / "data";
        return options;
    }

    int Run(const RunOptions& options) {
        out_.str({});
        err_.str({});
        return RunGame(options, out_, err_);
    }

    static std::string Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path root_;
    std::ostringstream out_;
    std::ostringstream err_;
};

TEST_F(RunCommandTest, FiveAutoplayedMinutesRunTwiceOnTheSameData) {
    const RunOptions options = Options(5, true);
    ASSERT_EQ(Run(options), 0) << err_.str();
    const std::string first = out_.str();
    EXPECT_NE(first.find("[1:00]"), std::string::npos) << first;
    EXPECT_NE(first.find("[5:00]"), std::string::npos) << first;

    ASSERT_EQ(Run(options), 0) << err_.str();
    EXPECT_NE(out_.str().find("[5:00]"), std::string::npos) << out_.str();
}

TEST_F(RunCommandTest, ADataPathThatIsAFileIsReportedAndKept) {
    RunOptions options = Options(1, false);
    options.data = root_ / "not-a-folder";
    { std::ofstream(options.data) << "precious"; }
    EXPECT_EQ(Run(options), 1);
    EXPECT_NE(err_.str().find("is not a folder"), std::string::npos) << err_.str();
    EXPECT_EQ(Read(options.data), "precious");
}

TEST_F(RunCommandTest, AMissingAssetFolderIsReported) {
    RunOptions options = Options(1, false);
    options.assets = root_ / "nowhere";
    EXPECT_EQ(Run(options), 1);
    EXPECT_NE(err_.str().find("nowhere"), std::string::npos) << err_.str();
}

TEST_F(RunCommandTest, ABadAssetNamesItsFileAndField) {
    RunOptions options = Options(1, false);
    options.assets = root_ / "assets";
    fs::copy(TAVERN_DEFAULT_ASSETS_DIR, options.assets, fs::copy_options::recursive);
    {
        std::ofstream(options.assets / "content" / "installers" / "installers.json")
            << R"([{"type": "CoreInstaller", "id": "installer.core", "fields": {"_fixedFPS": "fast"}}])";
    }
    EXPECT_EQ(Run(options), 1);
    EXPECT_NE(err_.str().find("installers.json"), std::string::npos) << err_.str();
    EXPECT_NE(err_.str().find("_fixedFPS"), std::string::npos) << err_.str();
}

TEST_F(RunCommandTest, ABadLocalisationTableIsNamed) {
    RunOptions options = Options(1, false);
    options.assets = root_ / "assets";
    fs::copy(TAVERN_DEFAULT_ASSETS_DIR, options.assets, fs::copy_options::recursive);
    { std::ofstream(options.assets / "localisation" / "en.json") << "{\"game.title\": "; }
    EXPECT_EQ(Run(options), 1);
    EXPECT_NE(err_.str().find("en.json"), std::string::npos) << err_.str();
}

}  // namespace
}  // namespace tavern::app
