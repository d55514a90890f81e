#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "run_command.hpp"

namespace tavern::app {

// Options for a run of the shipped game on a fresh data folder named `name` and the process id,
// so that two checkouts running the suite at once keep out of each other's folder.
inline RunOptions FreshRun(const std::string& name, double minutes, bool autoplay) {
    RunOptions options;
    options.minutes = minutes;
    options.autoplay = autoplay;
    options.assets = TAVERN_DEFAULT_ASSETS_DIR;
    options.data =
        std::filesystem::path(::testing::TempDir()) / (name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(options.data);
    return options;
}

// An empty folder of the running test's own under the test directory, named `prefix`, the
// test and the process id: ctest runs the tests side by side, and other checkouts run the same
// tests at the same time. The fixture removes it when done.
inline std::filesystem::path TestFolder(const std::string& prefix) {
    std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) /
        (prefix + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
         std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    return folder;
}

// The whole of a file, byte for byte; empty when it cannot be read.
inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Moves the time the save says the player left far into the past; the game counts at most its
// longest absence.
inline void LeftLongAgo(const std::filesystem::path& save) {
    std::ifstream in(save, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    in.close();
    const std::string key = R"("LastLeave":"{\"Time\":\")";
    const std::size_t at = text.find(key);
    ASSERT_NE(at, std::string::npos) << text;
    const std::size_t start = at + key.size();
    const std::size_t end = text.find("\\\"", start);
    ASSERT_NE(end, std::string::npos) << text;
    text.replace(start, end - start, "2000-01-01T00:00:00+00:00");
    std::ofstream(save, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace tavern::app
