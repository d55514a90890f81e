#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "front_end/play_command_loop.hpp"
#include "run_command.hpp"
#include "run_options.hpp"

// The tavern program: `tavern run ...` plays the shipped tavern headless, `tavern play` from
// a terminal or a piped script.
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const tavern::app::ParsedArgs parsed =
        tavern::app::ParseRunArgs(args, TAVERN_DEFAULT_ASSETS_DIR, "tavern-data");
    if (parsed.help) {
        std::cout << tavern::app::Usage();
        return 0;
    }
    if (!parsed.options) {
        std::cerr << "tavern: " << parsed.error << "\n" << tavern::app::Usage();
        return 2;
    }
    if (parsed.options->play) {
        tavern::app::PlaySettings settings;
        settings.interactive = ::isatty(STDIN_FILENO) == 1;
        return tavern::app::PlayGame(*parsed.options, STDIN_FILENO, std::cout, std::cerr, settings);
    }
    return tavern::app::RunGame(*parsed.options, std::cout, std::cerr);
}
