#pragma once

#include <optional>
#include <string>

namespace sdk {

/// How an asynchronous SDK task ended: without `error` it succeeded.
struct TaskResult {
    std::optional<std::string> error;

    bool succeeded() const { return !error.has_value(); }
};

}  // namespace sdk
