#include <iostream>
#include <string>
#include <vector>

#include "run_command.hpp"
#include "run_options.hpp"

// The tavern program: `tavern run ...` plays the shipped tavern headless.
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
    return tavern::app::RunGame(*parsed.options, std::cout, std::cerr);
}
