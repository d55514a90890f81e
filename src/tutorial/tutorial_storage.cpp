#include "tutorial/tutorial_storage.hpp"

#include <exception>

#include "gen/player.hpp"
#include "platform/engine/log.hpp"

namespace Tutorial {

int ReadTutorialCounter(const PlayerEntity& player, const std::string& key, engine::Log& log) {
    try {
        // The read names the stored value's type in the log, a trace of what a save gave back.
        return player.GetStorageValue(key, std::int32_t{0}, &log);
    } catch (const std::exception& error) {
        log.Warning("Tutorial: the stored \"" + key + "\" does not read as a whole number (" +
                    error.what() + "); counting from 0");
        return 0;
    }
}

bool ReadTutorialFlag(const PlayerEntity& player, const std::string& key, engine::Log& log) {
    try {
        return player.GetStorageValue(key, false);
    } catch (const std::exception& error) {
        log.Warning("Tutorial: the stored \"" + key + "\" does not read as true or false (" +
                    error.what() + "); taken as false");
        return false;
    }
}

}  // namespace Tutorial
