/*
 * Covers two small engine services without running a scene: the Application's data folder and
 * target frame rate, and the Log's entries per type and its sink.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine_fixture.hpp"

namespace engine::testing {
namespace {

TEST(ApplicationTest, DataFolderMustBeGivenAndIsCreated) {
    EXPECT_THROW(Application(""), std::invalid_argument);
    const auto folder = std::filesystem::temp_directory_path() / "tavern_engine_app" / "data";
    // Removes the parent as well, so that nothing from an earlier run remains and the constructor
    // has to create both levels.
    std::filesystem::remove_all(folder.parent_path());
    Application application(folder);
    EXPECT_EQ(application.persistentDataPath(), folder);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // The frame rate reads -1 until one is set.
    EXPECT_EQ(application.targetFrameRate(), -1);
    application.SetTargetFrameRate(60);
    EXPECT_EQ(application.targetFrameRate(), 60);
    std::filesystem::remove_all(folder.parent_path());
}

TEST(LogTest, ChannelsAreKeptApartAndForwardedToTheSink) {
    Log log;
    std::vector<LogType> forwarded;
    log.SetSink([&](const LogEntry& entry) { forwarded.push_back(entry.type); });
    log.Info("Loaded features: 3");
    log.Warning("careful");
    log.Error("No entity link!");
    log.Exception(std::runtime_error("boom"));
    EXPECT_EQ(log.Lines(LogType::Error), std::vector<std::string>{"No entity link!"});
    EXPECT_EQ(log.Lines(LogType::Exception), std::vector<std::string>{"boom"});
    EXPECT_TRUE(log.Contains("Loaded features: 3"));
    // Contains compares whole lines, so the beginning of a logged line is not a match.
    EXPECT_FALSE(log.Contains("Loaded features"));
    // The sink gets each entry once, in the order logged, whatever its type.
    EXPECT_EQ(forwarded, (std::vector<LogType>{LogType::Info, LogType::Warning, LogType::Error,
                                               LogType::Exception}));
    log.Clear();
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
}  // namespace engine::testing
