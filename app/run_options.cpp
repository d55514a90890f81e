/*
 * Turns the words of a command line into a ParsedArgs and holds the usage text; it prints nothing
 * and checks no folder. ParseRunArgs settles the command first, then walks the options from left
 * to right into a local RunOptions, with ParseNumber and ParseSeed reading the numbers. The first
 * mistake or request for help ends the walk, so `options` is set only once the whole line has been
 * accepted. A caller gets one of three outcomes: options, a non-empty error, or help.
 */
#include "run_options.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace tavern::app {

namespace {

// Succeeds only when the whole text is one number: "5x" stops before the end and fails, and empty
// text fails too. from_chars also reads "inf" and "nan", which is why isfinite is needed.
bool ParseNumber(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// Reading into an unsigned 32-bit type sets the range: "-1" is refused because a minus sign is not
// accepted for unsigned types, and 4294967296 overflows into an error instead of wrapping to 0.
bool ParseSeed(const std::string& text, std::uint32_t& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

const char* Usage() {
    return "usage: tavern run --minutes N [--data DIR] [--assets DIR] [--seed S] [--autoplay]\n"
           "                [--debug-tools]\n"
           "       tavern play [--data DIR] [--assets DIR] [--seed S] [--debug-tools]\n"
           "  --minutes N   game minutes to simulate, from 1/60 (a second) to 525600 (a year)\n"
           "  --data DIR    the player's data folder (the save lives here)\n"
           "  --assets DIR  the game content (default: the shipped assets)\n"
           "  --seed S      seed of the game's randomness (default 1)\n"
           "  --autoplay    build, upgrade, hire and take revenue as a player would\n"
           "  --debug-tools load the developer's debug objects with the main scene\n"
           "tavern play prints the screen and takes commands from the terminal or a piped\n"
           "script (type help there).\n";
}

ParsedArgs ParseRunArgs(std::span<const std::string> args,
                        const std::filesystem::path& defaultAssets,
                        const std::filesystem::path& defaultData) {
    ParsedArgs result;
    if (args.empty()) {
        result.error = "no command given";
        return result;
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        result.help = true;
        return result;
    }
    if (args[0] != "run" && args[0] != "play") {
        result.error = "unknown command \"" + args[0] + "\"";
        return result;
    }
    RunOptions options;
    options.play = args[0] == "play";
    options.assets = defaultAssets;
    options.data = defaultData;
    bool haveMinutes = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool takesValue =
            arg == "--minutes" || arg == "--data" || arg == "--assets" || arg == "--seed";
        // Tested before the value is looked for, so `play --minutes` gets this message and not the
        // one about a missing value.
        if (options.play && (arg == "--minutes" || arg == "--autoplay")) {
            result.error = arg + " is for tavern run; in tavern play the commands let time pass";
            return result;
        }
        if (arg == "--autoplay") {
            options.autoplay = true;
            continue;
        }
        if (arg == "--debug-tools") {
            options.debugTools = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            result.help = true;
            return result;
        }
        if (!takesValue) {
            result.error = "unknown option \"" + arg + "\"";
            return result;
        }
        if (i + 1 >= args.size()) {
            result.error = "option " + arg + " needs a value";
            return result;
        }
        // The next word is the value even if it starts with dashes; advancing `i` keeps the loop
        // from reading it again as an option. When an option is repeated, the last value stays.
        const std::string& value = args[++i];
        if (arg == "--minutes") {
            // The lower bound is the double nearest 1/60, so 0.0167 passes and 0.0166 is refused.
            if (!ParseNumber(value, options.minutes) || !(options.minutes >= kMinMinutes) ||
                options.minutes > kMaxMinutes) {
                result.error =
                    "--minutes needs a number of game minutes from 1/60 (a second) to "
                    "525600 (a year), not \"" +
                    value + "\"";
                return result;
            }
            haveMinutes = true;
        } else if (arg == "--data") {
            if (value.empty()) {
                result.error = "--data needs a folder";
                return result;
            }
            options.data = value;
        } else if (arg == "--assets") {
            if (value.empty()) {
                result.error = "--assets needs a folder";
                return result;
            }
            options.assets = value;
        } else if (!ParseSeed(value, options.seed)) {
            // Only --seed can reach this branch, as `takesValue` admits four names and three are
            // handled above. On success ParseSeed has already stored the seed.
            result.error =
                "--seed needs a whole number from 0 to 4294967295, not \"" + value + "\"";
            return result;
        }
    }
    // For play, `minutes` stays 0.
    if (!haveMinutes && !options.play) {
        result.error = "--minutes is required";
        return result;
    }
    result.options = options;
    return result;
}

}  // namespace tavern::app
