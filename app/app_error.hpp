#pragma once

#include <stdexcept>
#include <string>

namespace tavern::app {

// A failure the program reports on stderr before it exits non-zero: a bad asset, a bad data
// folder, a scene that cannot start.
class AppError : public std::runtime_error {
public:
    explicit AppError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace tavern::app
