#pragma once

#include <stdexcept>
#include <string>

namespace graph {

/// A graph asset that cannot be loaded: malformed JSON shape, unknown task, bad parameter.
class GraphLoadError : public std::runtime_error {
public:
    explicit GraphLoadError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace graph
