#pragma once

#include <stdexcept>
#include <string>

namespace di {

/// Raised when the container cannot hand out what was asked for; the text names the type.
class ResolveError : public std::runtime_error {
public:
    explicit ResolveError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace di
