#pragma once

#include <string>

namespace tavern::app {

// What an action met: done (the screen may still show that nothing changed, as after a click
// on a locked button), or refused with the reason.
struct ActionOutcome {
    bool done = false;
    std::string message;
};

}  // namespace tavern::app
