#pragma once

#include <string>

class PlayerEntity;

namespace engine {
class Log;
}

namespace Tutorial {

// The player's tutorial counters and flags, read so that a stored value that does not read
// (text that is no number, a number out of range) counts as absent, with a warning naming
// the key, instead of stopping the tutorial.
int ReadTutorialCounter(const PlayerEntity& player, const std::string& key, engine::Log& log);
bool ReadTutorialFlag(const PlayerEntity& player, const std::string& key, engine::Log& log);

}  // namespace Tutorial
