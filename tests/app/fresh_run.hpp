#pragma once

#include <unistd.h>

#include <filesystem>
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

}  // namespace tavern::app
