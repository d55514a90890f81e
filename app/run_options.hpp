#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace tavern::app {

// What `tavern run` was asked to do.
struct RunOptions {
    double minutes = 0;
    std::filesystem::path data;
    std::filesystem::path assets;
    std::uint32_t seed = 1;
    bool autoplay = false;
};

// The outcome of reading the command line: options, or the message that says what is wrong.
struct ParsedArgs {
    std::optional<RunOptions> options;
    std::string error;
    bool help = false;
};

// Reads `tavern run --minutes N [--data DIR] [--assets DIR] [--seed S] [--autoplay]`
// (`args` without the program name). `defaultAssets` is used when --assets is absent and
// `defaultData` when --data is.
ParsedArgs ParseRunArgs(std::span<const std::string> args,
                        const std::filesystem::path& defaultAssets,
                        const std::filesystem::path& defaultData);

// The usage text.
const char* Usage();

}  // namespace tavern::app
