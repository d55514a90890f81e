#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace tavern::app {

// Seconds of game time per frame of a run.
inline constexpr float kFrameStep = 1.0f / 30.0f;
// The shortest run is one game second (the game begins a fraction of a second after the
// start, and one frame must be played), the longest a year of game time.
inline constexpr double kMinMinutes = 1.0 / 60.0;
inline constexpr double kMaxMinutes = 365.0 * 24.0 * 60.0;

// What `tavern run` or `tavern play` was asked to do.
struct RunOptions {
    // `tavern play`: the text front end, whose commands let game time pass.
    bool play = false;
    double minutes = 0;
    std::filesystem::path data;
    std::filesystem::path assets;
    std::uint32_t seed = 1;
    bool autoplay = false;
    // The developer's debug objects are loaded with the main scene.
    bool debugTools = false;
};

// The outcome of reading the command line: options, or the message that says what is wrong.
struct ParsedArgs {
    std::optional<RunOptions> options;
    std::string error;
    bool help = false;
};

// Reads `tavern run --minutes N [--data DIR] [--assets DIR] [--seed S] [--autoplay]` or
// `tavern play [--data DIR] [--assets DIR] [--seed S]` (`args` without the program name).
// `defaultAssets` is used when --assets is absent and `defaultData` when --data is.
ParsedArgs ParseRunArgs(std::span<const std::string> args,
                        const std::filesystem::path& defaultAssets,
                        const std::filesystem::path& defaultData);

// The usage text.
const char* Usage();

}  // namespace tavern::app
